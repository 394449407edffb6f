#pragma once

#include "engine/core/signal.hpp"
#include "ui/pictures/billboard.hpp"

namespace kelmora {

class Button;
class CanvasGroup;

/// The button that bobs over a landmark, and fades with its distance from the node "CameraFollowTarget", which must
/// exist first. It is away while the input is locked or the HUD hidden. Its template is `upgrades/info_icon`.
class LandmarkInfoIcon final : public Billboard {
public:
    void SetLocked(bool locked);

    Signal<> OnClick;
    /// As a press on the button begins, ahead of the click that may follow.
    Signal<> OnPress;

private:
    void OnCreate() override;
    void Update() override;

    void OnButtonClicked() { OnClick.Raise(); }
    void OnButtonPressed() { OnPress.Raise(); }
    void OnHideUI() { SetLocked(true); }
    void OnShowUI() { SetLocked(false); }

    /// Measured along the ground: it is whole up to the first distance, and gone from the second.
    float _minDistance = 1;
    float _maxDistance = 3;
    Ref<Button> _button;
    Ref<Node> _cameraFollowTarget;
    Ref<CanvasGroup> _group;
    Vec3 _originalScale{1};
    KELMORA_COMPONENT(LandmarkInfoIcon, _minDistance, _maxDistance, _button)
};

} // namespace kelmora
