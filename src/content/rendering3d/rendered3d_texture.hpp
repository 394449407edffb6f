#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Lies beside the `RawImage` that shows a model, and tells when that is pressed.
class Rendered3DTexture final : public Component, public IPointerDownHandler {
public:
    void AddOnPointerDownListener(Lifetime owner, std::function<void()> action);

private:
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return _pressed.HasHandlers(); }

    Signal<> _pressed;
    KELMORA_COMPONENT(Rendered3DTexture)
};

} // namespace kelmora
