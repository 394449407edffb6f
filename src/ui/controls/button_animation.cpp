/*
 * Runs three tweens on the scale of one node: an endless pulse, a press and a release. They are
 * built once, paused and kept alive, then restarted or rewound as events come in. As they all
 * write the same scale, a press pauses the pulse, and a release pauses the press.
 */
#include "ui/controls/button_animation.hpp"

#include "engine/tween/sequence.hpp"

namespace kelmora {

namespace {

// The two poses change width and height by 2% in opposite directions, so the area hardly changes:
// 1.02 * 0.98 = 0.9996.
constexpr Vec3 SQUASHED{1.02f, 0.98f, 1};
constexpr Vec3 STRETCHED{0.98f, 1.02f, 1};
constexpr float SQUASH_SECONDS = 0.15f;
constexpr float STRETCH_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.35f;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESS_SECONDS = 0.2f;
constexpr float RELEASE_SECONDS = 0.1f;

} // namespace

void ButtonAnimation::OnCreate() {
    // One round takes 0.15 + 0.5 + 0.35 = 1 second and ends at the size it began with, so the loop
    // has no jump.
    _idleSequence = Sequence(this)
                        .Append(Tween::Scale(_transform, SQUASHED, SQUASH_SECONDS).From(1.0f))
                        .Append(Tween::Scale(_transform, STRETCHED, STRETCH_SECONDS))
                        .Append(Tween::Scale(_transform, 1.0f, SETTLE_SECONDS))
                        .Loops(Tween::ENDLESS)
                        .KeepAlive()
                        .Pause();
    _pressDownSequence = Tween::Scale(_transform, PRESSED_SCALE, PRESS_SECONDS).OwnedBy(this).KeepAlive().Pause();
    _releaseSequence = Tween::Scale(_transform, 1.0f, RELEASE_SECONDS).OwnedBy(this).KeepAlive().Pause();
}

void ButtonAnimation::OnEnable() {
    _button->InteractableChanged.Add(this, &ButtonAnimation::OnInteractableChanged);
    // The signal reports only changes, so the present state has to be applied by hand.
    OnInteractableChanged(_button->Interactable());
}

void ButtonAnimation::OnDisable() {
    // The button may be gone already when the node is torn down.
    if (_button) {
        _button->InteractableChanged.Remove(this, &ButtonAnimation::OnInteractableChanged);
    }
    // The pulse goes last, since it alone starts at full size.
    _releaseSequence.Rewind();
    _pressDownSequence.Rewind();
    _idleSequence.Rewind();
}

void ButtonAnimation::OnButtonClick() {
    _idleSequence.Pause();
    _pressDownSequence.Restart();
}

void ButtonAnimation::OnButtonRelease() {
    _pressDownSequence.Pause();
    _releaseSequence.Restart();
}

void ButtonAnimation::OnInteractableChanged(bool interactable) {
    // A rewind, unlike a pause, also brings the button back to full size.
    interactable ? _idleSequence.Restart() : _idleSequence.Rewind();
}

} // namespace kelmora
