/*
 * Announces a round with a sequence that is built once, restarted on enabling and able to be held
 * through the context's pause signal. SetContext hides the props and writes the header, the
 * sequence brings the props on in turn, and its end is reported through the context. SetContext is
 * needed for each showing, as OnDisable drops the pause subscription.
 */
#include "board_events/tourist_clash/panels/round_intro.hpp"

#include "board_events/tourist_clash/tourist_clash_rules.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kelmora {

namespace {

constexpr float HEADER_START_HEIGHT = 500;
constexpr Vec3 LETTER_START_TURN{0, 0, 50};

} // namespace

void RoundIntro::SetContext(std::shared_ptr<RoundIntroContext> context) {
    _context = std::move(context);
    for (const Ref<Node>& letter : {_g, _o, _exclamationMark}) {
        letter->SetActive(false);
    }
    _background->SetActive(false);
    const int round = _context->RoundIndex;
    // The index counts from zero, so index 1 reads "Round 2" unless the rules call it the final
    // one.
    _headerText->SetText(TouristClashRules::IsFinalRound(round) ? "Final round" : fmt::format("Round {}", round + 1));
    _context->PauseAnimation.Add(this, &RoundIntro::ToggleAnimation);
}

void RoundIntro::OnCreate() {
    const Sequence sequence(this);
    sequence.AppendInterval(_beforeCountdownDelay)
        .AppendCallback([this] { _background->SetActive(true); })
        .Append(Tween::Fade(_background, 1, _backgroundFadeDuration).From(0.0f))
        .Join(Tween::LocalMoveY(_header, _header->LocalPosition().y, _roundHeaderDuration)
                  .From(HEADER_START_HEIGHT)
                  .Eased(Ease::OutBounce))
        .AppendInterval(_afterRoundHeaderDelay);
    AppendLetter(sequence, _g, _afterLetterDelay);
    AppendLetter(sequence, _o, _afterLetterDelay);
    // The last letter rests for a different time, which holds the finished panel before completion
    // is reported.
    AppendLetter(sequence, _exclamationMark, _beforeNextRoundDelay);
    _animation = sequence.OnComplete([this] { OnAnimationCompleted(); }).KeepAlive().Pause();
}

void RoundIntro::OnEnable() {
    _animation.Restart();
}

void RoundIntro::OnDisable() {
    // The panel can be disabled before it was ever given a context.
    if (_context) {
        _context->PauseAnimation.RemoveAll(this);
    }
    _animation.Rewind();
}

// Stamps a letter down from _letterScale while it turns upright, then waits for the given rest.
// The target scale and angle are read when the sequence is built, so the letters must stand in
// their final pose in OnCreate.
void RoundIntro::AppendLetter(const Sequence& sequence, const Ref<Node>& letter, float rest) const {
    sequence.AppendCallback([letter] { letter->SetActive(true); })
        .Append(Tween::Scale(letter, letter->LocalScale(), _letterDuration).From(_letterScale).Eased(_letterEasing))
        .Join(Tween::LocalRotate(letter, letter->LocalEuler(), _letterDuration).From(LETTER_START_TURN))
        .AppendInterval(rest);
}

void RoundIntro::ToggleAnimation(bool shouldPause) {
    shouldPause ? _animation.Pause() : _animation.Play();
}

void RoundIntro::OnAnimationCompleted() {
    _context->IntroAnimationCompleted.Raise();
}

} // namespace kelmora
