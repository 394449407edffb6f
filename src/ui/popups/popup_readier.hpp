#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "ui/popups/popup_type.hpp"

namespace kelmora {

/// Put beside a button that opens popups: the press readies their art, so that the click which follows shows them in
/// one frame like any other.
class PopupReadier final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    std::vector<PopupType> _popups;
    KELMORA_COMPONENT(PopupReadier, _popups)
};

} // namespace kelmora
