#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Reports presses on the map that it lies on, unless something over the map takes them.
class GeoMapInputController final : public Component, public IPointerDownHandler {
public:
    /// With the point pressed, each axis in 0..1 from the bottom left.
    Signal<Vec2> MapClicked;
    bool Interactable = false;

private:
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return Interactable; }

    Ref<RectTransform> _map;
    KELMORA_COMPONENT(GeoMapInputController, Interactable, _map)
};

} // namespace kelmora
