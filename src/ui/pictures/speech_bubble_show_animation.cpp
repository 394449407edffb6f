/*
 * Keeps the pop and the later shrinking in one sequence, so a new Show also drops a dismissal that
 * is still pending.
 */
#include "ui/pictures/speech_bubble_show_animation.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float STAY_SECONDS = 4;
constexpr float SHRINK_SECONDS = 0.15f;

} // namespace

void SpeechBubbleShowAnimation::Show() {
    _sequence.Kill();
    _sequence = Sequence(this).Append(Tween::Scale(this, 1.0f, POP_SECONDS).From(0.0f).Eased(Ease::OutBack));
}

void SpeechBubbleShowAnimation::Dismiss() {
    if (_sequence) {
        // The time counts from the start of the sequence, pop included: full size at 0.2 seconds,
        // shrinking from 4, gone at 4.15.
        _sequence.Insert(STAY_SECONDS, Tween::Scale(this, 0.0f, SHRINK_SECONDS).Eased(Ease::InBack));
        _sequence.OnComplete([this] { SetActive(false); });
    }
}

void SpeechBubbleShowAnimation::ShowAndDismiss() {
    Show();
    Dismiss();
}

} // namespace kelmora
