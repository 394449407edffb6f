/*
 * Chains the streak module's entry, the reward's flare and the module's exit into one sequence. A
 * run goes `SetContext`, `CreateStreakSequence`, then `ResetAfterStreakSequence`, which drops the
 * context, so the next run needs a new one. The steps are built at once but played later, so what
 * they need from the context is taken while building. The flare leaves the flames shrunk and
 * transparent, and the reset puts them back.
 */
#include "ui/streak/streak_sequence_controller.hpp"

namespace kelmora {

void StreakSequenceController::SetContext(std::shared_ptr<StreakSequenceContext> context) {
    _context = std::move(context);
    _rewardFlames->SetActive(_context->CurrentStreak > 1);
}

Sequence StreakSequenceController::CreateStreakSequence() {
    if (!_context) {
        ResetAfterStreakSequence();
        throw std::logic_error(
            "StreakSequenceController context is not set. Please set the context before playing the sequence.");
    }
    if (!_streakWidget->GetNode().RectOrNull()) {
        return {};
    }
    _finalSequence = Sequence(this);
    if (!HasSomethingToShow()) {
        return _finalSequence;
    }
    // With the default times, a right answer takes 2.95 seconds after the entry: 0.25 to flare up
    // and shake, 0.5 for the flames, 1.2 to shrink and rest, 0.5 of pause and 0.5 to go. A wrong
    // one has only the last second of these.
    _finalSequence.Append(ModuleEntry());
    if (_context->IsCorrect) {
        // Read before any step runs, as these are the normal values that the shrink and a kill go
        // back to.
        const float fontSize = _rewardText->FontSize();
        const Color textColor = _rewardText->GetColor();
        _finalSequence.Append(RewardExpansion(fontSize)).Append(FlameShake()).Append(RewardShrink(fontSize, textColor));
        // Killed in mid-flare, it would leave the next result a swollen reward for its normal one.
        _finalSequence.OnKill([this, fontSize, textColor] {
            _rewardGroup->SetLocalScale(1);
            _rewardText->SetFontSize(fontSize);
            _rewardText->SetColor(textColor);
        });
    }
    return _finalSequence.AppendInterval(_streakModuleFadeOutDuration).Append(ModuleFadeOut());
}

void StreakSequenceController::ResetAfterStreakSequence() {
    // Must come before the lines below: after a right answer, the jump to the end leaves the
    // flames at scale 0 and alpha 0, the last values of `RewardShrink`.
    _finalSequence.CompleteAndKill();
    if (_rewardFlames) {
        _rewardFlames->SetLocalScale(1);
        for (const Ref<Image>& flame : Flames()) {
            flame->SetColor(Color::White());
        }
    }
    _context = nullptr;
}

void StreakSequenceController::OnEnable() {
    _rewardFlames->SetActive(false);
    Node& module = _streakWidget->GetNode();
    // `ModuleFadeOut` ends at scale 0 and alpha 0, so both are restored here; the module then
    // stays hidden until `ModuleEntry` turns it on.
    module.Get<CanvasGroup>()->SetAlpha(1);
    module.SetLocalScale(1);
    module.SetActive(false);
}

bool StreakSequenceController::HasSomethingToShow() const {
    // Going from 3 to 0 counts as broken; from 1 to 0 does not, as a streak of 1 isn't shown
    // either.
    const bool wasJustBroken = _context->PreviousStreak >= 2 && _context->CurrentStreak == 0;
    return _context->CurrentStreak > 1 || wasJustBroken;
}

Sequence StreakSequenceController::ModuleEntry() {
    // Given now rather than in the callback, as `SetStreakLevel` below is called while building
    // and throws without a context.
    _streakWidget->SetContext(
        std::make_shared<StreakWidgetContext>(_context->CurrentStreak, _context->PreviousStreak, _context->IsCorrect));
    return Sequence(this)
        .AppendCallback([this] {
            _streakWidget->SetupStreakModule();
            _streakWidget->SetActive(true);
        })
        .Append(_streakWidget->SetStreakLevel());
}

Sequence StreakSequenceController::RewardExpansion(float fontSize) {
    // Played with a duration of 0, so the amount switches in one step instead of counting up.
    const auto showAmount = [this](int amount) { _rewardText->SetText(std::to_string(amount)); };
    const Vec3 strength(_rewardShakeStrength);
    const Sequence sequence =
        Sequence(this)
            .AppendCallback([this, isAlight = _context->CurrentStreak > 1] { _rewardFlames->SetActive(isAlight); })
            .Append(Tween::Scale(_rewardGroup, _rewardExpansionScale, _rewardExpansionTime))
            .Join(Tween::Scale(_rewardFlames, 1.0f, _rewardExpansionTime).From(0.0f))
            .Join(Tween::FontSize(_rewardText, fontSize * _rewardTextExpansionScale, _rewardExpansionTime))
            .Join(Tween::Tint(_rewardText, _largeTextColor, _rewardExpansionTime))
            .Join(Tween::Value(this, _context->InitialRewardAmount, _context->EndRewardAmount, 0, showAmount))
            .Append(Tween::ShakePosition(_rewardGroup, strength, _rewardShakeDuration))
            .Join(Tween::ShakeScale(_rewardGroup, strength, _rewardShakeDuration));
    return _context->OnStreakImpact ? sequence.AppendCallback(_context->OnStreakImpact) : sequence;
}

Sequence StreakSequenceController::FlameShake() {
    const Sequence sequence(this);
    for (const Ref<Image>& flame : Flames()) {
        // All are inserted at 0, so the flames shake together, and the delay after the expansion
        // is spent on it.
        sequence.Insert(0, Tween::ShakePosition(flame, Vec3(_rewardShakeStrength), _postRewardExpansionDelay));
    }
    return sequence;
}

Sequence StreakSequenceController::RewardShrink(float fontSize, Color textColor) {
    const Sequence sequence = Sequence(this)
                                  .Append(Tween::Scale(_rewardGroup, 1.0f, _rewardShrinkTime))
                                  .Join(Tween::FontSize(_rewardText, fontSize, _rewardShrinkTime))
                                  .Join(Tween::Tint(_rewardText, textColor, _rewardShrinkTime))
                                  .Join(Tween::Scale(_rewardFlames, 0.0f, _rewardShrinkTime));
    for (const Ref<Image>& flame : Flames()) {
        sequence.Join(Tween::Fade(flame, 0, _rewardShrinkTime));
    }
    return sequence.AppendInterval(_postRewardShrinkDelay);
}

Sequence StreakSequenceController::ModuleFadeOut() {
    // The fade takes half as long as the shrinking: with 0.5 seconds, the module is out of sight
    // after 0.25.
    return Sequence(this)
        .Append(Tween::Scale(_streakWidget, 0.0f, _streakModuleFadeOutDuration).Eased(Ease::InOutSine))
        .Join(Tween::Fade(_streakWidget->GetNode().Get<CanvasGroup>(), 0, _streakModuleFadeOutDuration / 2));
}

} // namespace kelmora
