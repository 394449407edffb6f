/*
 * Fades and scales the question canvas in together over half a second whenever the page is
 * enabled, and kills the sequence when it is disabled.
 */
#include "board_events/image_seekr/image_seekr_question.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.5f;

} // namespace

void ImageSeekrQuestion::OnEnable() {
    _sequence = Sequence(this)
                    .Append(Tween::Fade(_questionCanvasGroup, 1, POP_SECONDS).From(0.0f))
                    .Join(Tween::Scale(_questionCanvasGroup, 1.0f, POP_SECONDS).From(0.0f).Eased(Ease::OutBack));
}

} // namespace kelmora
