/*
 * Spins two digits into place and fades them in and out as one group. A number above 0 starts the
 * fade and five quick spins on random digits; when those complete, one last spin brings in the
 * real ones. `_fade` and `_flip` hold the running animations, which are killed before another fade
 * or number starts, so that two never drive the same node.
 */
#include "ui/roll_button/button_roll_component.hpp"

#include "engine/core/cosmetic_random.hpp"

namespace kelmora {

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float QUARTER_TURN_SECONDS = 0.0125f;
constexpr float QUARTER_TURN_DEGREES = 90;
constexpr int RANDOM_SPINS = 5;
constexpr int RANDOM_DIGIT = -1;

} // namespace

void ButtonRollComponent::ShowNumberAnimation(int finalValue) {
    if (finalValue > 0) {
        AnimateEnter();
        FlipNumbers(finalValue);
    }
}

float ButtonRollComponent::AnimateLeave() {
    Fade(1, 0);
    return FADE_SECONDS;
}

void ButtonRollComponent::OnLoaded() {
    _group = GetNode().Get<CanvasGroup>();
    _group->SetAlpha(0);
}

void ButtonRollComponent::AnimateEnter() {
    Fade(0, 1);
}

void ButtonRollComponent::Fade(float from, float to) {
    _fade.Kill();
    _fade = Tween::Fade(_group, to, FADE_SECONDS).From(from);
}

void ButtonRollComponent::FlipNumbers(int finalValue) {
    // Only two characters are read below, so the value must stay under 100: 7 becomes "07" and
    // spins in as 0 and 7.
    const std::string digits = fmt::format("{:02}", finalValue);
    _flip.Kill();
    _flip = SpinBoth(RANDOM_DIGIT, RANDOM_DIGIT).Loops(RANDOM_SPINS).OnComplete([this, digits] {
        _flip = SpinBoth(digits[0] - '0', digits[1] - '0');
    });
}

Sequence ButtonRollComponent::SpinBoth(int left, int right) {
    const Sequence sequence(this);
    AddSpin(sequence, _leftText, left);
    AddSpin(sequence, _rightText, right);
    return sequence;
}

void ButtonRollComponent::AddSpin(const Sequence& sequence, const Ref<Text>& text, int number) {
    const auto turnTo = [text](float angle) { text->GetNode().SetLocalEuler(-AXIS_RIGHT * angle); };
    // A random digit is drawn when the callback runs, not when the spin is built, so each loop
    // draws afresh.
    const auto changeDigit = [text, number] {
        text->SetText(std::to_string(number >= 0 ? number : static_cast<int>(CosmeticRandom::Index(10))));
    };
    turnTo(0);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = static_cast<float>(quarter) * QUARTER_TURN_DEGREES;
        const float start = static_cast<float>(quarter) * QUARTER_TURN_SECONDS;
        const Tween turn = Tween::Value(text.Life(), from, from + QUARTER_TURN_DEGREES, QUARTER_TURN_SECONDS, turnTo);
        sequence.Insert(start, turn.Eased(Ease::InOutSine));
        // At 90 and 270 degrees the text is seen from the side, so the digit is swapped unnoticed:
        // at 0.0125 and 0.0375 of the spin's 0.05 seconds.
        const bool endsEdgeOn = quarter % 2 == 0;
        if (endsEdgeOn) {
            sequence.InsertCallback(start + QUARTER_TURN_SECONDS, changeDigit);
        }
    }
}

} // namespace kelmora
