#pragma once

#include "ui/streak/streak_widget.hpp"

namespace kelmora {

struct StreakSequenceContext {
    StreakSequenceContext(int initialRewardAmount, int endRewardAmount, bool isCorrect, int currentStreak,
                          int previousStreak, std::function<void()> onStreakImpact = {})
        : InitialRewardAmount(initialRewardAmount),
          EndRewardAmount(endRewardAmount),
          IsCorrect(isCorrect),
          CurrentStreak(currentStreak),
          PreviousStreak(previousStreak),
          OnStreakImpact(std::move(onStreakImpact)) {}

    /// The coins without the streak's bonus, and with it.
    int InitialRewardAmount;
    int EndRewardAmount;
    bool IsCorrect;
    int CurrentStreak;
    int PreviousStreak;
    /// Called when the reward has been blown up; never after a wrong answer.
    std::function<void()> OnStreakImpact;
};

/// Builds the streak's share of a result screen's animation: the module comes in, the reward flares up, and the module
/// goes again.
class StreakSequenceController final : public Component, public IContextDependant<StreakSequenceContext> {
public:
    void SetContext(std::shared_ptr<StreakSequenceContext> context) override;
    /// To be appended to the caller's own sequence. It has no steps unless the streak is above 1, or one of 2 or more
    /// has just been broken. Throws without a context.
    Sequence CreateStreakSequence();
    /// Jumps the sequence to its end and drops the context. Call it before killing the sequence that holds this one.
    void ResetAfterStreakSequence();

private:
    void OnEnable() override;

    bool HasSomethingToShow() const;
    std::vector<Ref<Image>> Flames() const { return _rewardFlames->GetAllInChildren<Image>(Inactive::Include); }

    Sequence ModuleEntry();
    Sequence RewardExpansion(float fontSize);
    Sequence FlameShake();
    Sequence RewardShrink(float fontSize, Color textColor);
    Sequence ModuleFadeOut();

    Ref<StreakWidget> _streakWidget;
    Ref<Node> _rewardGroup;
    Ref<Text> _rewardText;
    Ref<Node> _rewardFlames;
    Color _largeTextColor;

    float _rewardExpansionTime = 0.05f;
    float _rewardExpansionScale = 1.5f;
    float _rewardTextExpansionScale = 1.2f;
    float _rewardShakeDuration = 0.2f;
    float _rewardShakeStrength = 0.05f;
    float _postRewardExpansionDelay = 0.5f;
    float _rewardShrinkTime = 0.2f;
    float _postRewardShrinkDelay = 1;
    float _streakModuleFadeOutDuration = 0.5f;

    std::shared_ptr<StreakSequenceContext> _context;
    Sequence _finalSequence;
    KELMORA_COMPONENT(StreakSequenceController, _streakWidget, _rewardGroup, _rewardText, _rewardFlames,
                      _largeTextColor, _rewardExpansionTime, _rewardExpansionScale, _rewardTextExpansionScale,
                      _rewardShakeDuration, _rewardShakeStrength, _postRewardExpansionDelay, _rewardShrinkTime,
                      _postRewardShrinkDelay, _streakModuleFadeOutDuration)
};

} // namespace kelmora
