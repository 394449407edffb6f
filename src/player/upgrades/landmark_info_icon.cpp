/*
 * Drives the icon's look from two sides: input and HUD events switch the button through SetLocked,
 * and Update turns the distance to the camera's target into scale and opacity. The endless bob set
 * up in OnCreate moves the height alone.
 */
#include "player/upgrades/landmark_info_icon.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/events/events.hpp"

namespace kelmora {

namespace {

constexpr float Y_OFFSET = 0.1f;
constexpr float HOVER_DURATION = 1;

} // namespace

// Unlocking leaves the opacity to the next Update, which works it out from the distance.
void LandmarkInfoIcon::SetLocked(bool locked) {
    _button->SetEnabled(!locked);
    if (locked) {
        _group->SetAlpha(0);
    }
}

void LandmarkInfoIcon::OnCreate() {
    Node& icon = GetNode();
    _cameraFollowTarget = Scenes::Find("CameraFollowTarget");
    _group = icon.GetOrAdd<CanvasGroup>();
    _button->Clicked.Add(this, &LandmarkInfoIcon::OnButtonClicked);
    _button->Pressed.Add(this, &LandmarkInfoIcon::OnButtonPressed);
    Events::ToggleInputLock.Add(this, &LandmarkInfoIcon::SetLocked);
    Events::HideUI.Add(this, &LandmarkInfoIcon::OnHideUI);
    Events::ShowUI.Add(this, &LandmarkInfoIcon::OnShowUI);

    // Divides out the parent's scale: an icon of scale 1 under a parent of scale 2 gets 0.5.
    _originalScale = icon.Parent() ? icon.LocalScale() / icon.Parent()->LocalScale() : icon.LocalScale();
    icon.SetLocalScale(_originalScale);
    Tween::LocalMoveY(this, icon.LocalPosition().y + Y_OFFSET, HOVER_DURATION)
        .Eased(Ease::InOutCubic)
        .Loops(Tween::ENDLESS, LoopType::Yoyo);
}

void LandmarkInfoIcon::Update() {
    Billboard::Update();
    if (!_button->Enabled() || !_cameraFollowTarget) {
        return;
    }
    const Vec3 offset = GetNode().Position() - _cameraFollowTarget->Position();
    // The ends are swapped so that nearer means larger: with distances 1 and 3, being 2 away gives
    // 0.5.
    const float presence = InverseLerp(_maxDistance, _minDistance, std::hypot(offset.x, offset.z));
    GetNode().SetLocalScale(_originalScale * presence);
    _group->SetAlpha(presence);
}

} // namespace kelmora
