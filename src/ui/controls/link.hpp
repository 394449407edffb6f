#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Opens the web pages that the text on its node links to: `<link="terms">` and `<link="privacy">`.
class Link final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// A release only reaches whoever took the press.
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& event) override;

private:
    KELMORA_COMPONENT(Link)
};

} // namespace kelmora
