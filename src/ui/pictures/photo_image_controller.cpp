/*
 * Moves a photo and its frame between two poses. ScaleUp and ScaleDown each build a Pose, which
 * JumpTo applies at once and AnimateTo reaches through tweens. Both kill the running sequence
 * first, since its tweens would otherwise fight the new pose over the same values.
 */
#include "ui/pictures/photo_image_controller.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/core/constants.hpp"
#include "platform/settings/settings_store.hpp"

namespace kelmora {

namespace {

constexpr float RESIZE_SECONDS = 0.4f;
// Shorter than the resize, so the photo is in place and turned 0.05 seconds before it has its
// final size.
constexpr float MOVE_SECONDS = 0.35f;

} // namespace

void PhotoImageController::SetImage(std::shared_ptr<Texture> picture) {
    _image->SetTexture(std::move(picture));
    const bool isFirstPhoto = Settings().GetInt(Constants::SettingsKeys::ImageSeekrIntroShown) != 1;
    if (isFirstPhoto) {
        Settings().SetInt(Constants::SettingsKeys::ImageSeekrIntroShown, 1);
        // Saved at once, so that the caption doesn't come back after a restart.
        Settings().Save();
    }
    _captionText->SetActive(isFirstPhoto);
}

void PhotoImageController::ScaleUp(bool animate) {
    _zoomedIn = true;
    // The picture takes the full height of the frame here, with nothing taken off for a border.
    const Pose large{FrameSize(_maxHeight), static_cast<float>(_maxHeight), _scaledUpPosition, 0};
    animate ? AnimateTo(large, Ease::InOutQuad) : JumpTo(large);
}

void PhotoImageController::ScaleDown(bool animate) {
    _zoomedIn = false;
    // The border comes off at the top and at the bottom: a height of 200 with a border of 5 leaves
    // 190 for the picture.
    const auto innerHeight = static_cast<float>(_minHeight - 2 * _borderWidth);
    const Pose small{FrameSize(_minHeight), innerHeight, _scaledDownPosition, _scaledUpRotation};
    animate ? AnimateTo(small, Ease::OutBack) : JumpTo(small);
}

// Not on creation: the first photo arrives while its popup is still inactive, and must keep its proportions.
void PhotoImageController::OnLoaded() {
    _image->GetNode().Get<AspectFitter>()->SetRatio(_aspectRatio);
}

void PhotoImageController::OnEnable() {
    // Applies at each enabling, so a photo that was scaled down before is large again, without
    // AnimationComplete being raised.
    if (_startBig) {
        ScaleUp(false);
    }
}

void PhotoImageController::JumpTo(const Pose& pose) {
    _scaleSequence.Kill();
    GetRect().SetSize(pose.FrameSize);
    GetRect().SetAnchoredPosition(pose.Position);
    GetNode().SetLocalEuler(AXIS_FORWARD * pose.Tilt);
    _image->GetRect().SetHeight(pose.PictureHeight);
}

void PhotoImageController::AnimateTo(const Pose& pose, Ease ease) {
    _scaleSequence.Kill();
    _scaleSequence =
        Sequence(this)
            .Append(Tween::SizeDelta(_image, {pose.FrameSize.x, pose.PictureHeight}, RESIZE_SECONDS).Eased(ease))
            .Join(Tween::SizeDelta(this, pose.FrameSize, RESIZE_SECONDS).Eased(ease))
            .Join(Tween::LocalRotate(this, AXIS_FORWARD * pose.Tilt, MOVE_SECONDS).Eased(ease))
            .Join(Tween::AnchoredMove(this, pose.Position, MOVE_SECONDS).Eased(ease))
            .OnComplete([this] { AnimationComplete.Raise(); });
}

} // namespace kelmora
