#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Reports, once as a two-finger drag begins on its UI element, by how many pixels the fingers spread in that frame.
class PinchController final : public Component, public IDragHandler {
public:
    Signal<float> OnPinchEvent;

    void OnBeginDrag(const PointerEvent& event) override;

private:
    KELMORA_COMPONENT(PinchController)
};

} // namespace kelmora
