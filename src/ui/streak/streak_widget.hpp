#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

struct StreakWidgetContext {
    StreakWidgetContext(int level, int previousLevel, bool isCorrect)
        : Level(level), PreviousLevel(previousLevel), IsCorrect(isCorrect) {}

    int LevelIndex() const { return Level - 1; }
    int PreviousLevelIndex() const { return PreviousLevel - 1; }
    /// The slot that a wrong answer crosses out.
    int FailureIndex() const;

    /// The streak after the answer, and before it.
    int Level;
    int PreviousLevel;
    bool IsCorrect;
};

/// Five slots along a bar, and the bonus that the streak is worth. A `StreakSequenceController` runs it.
class StreakWidget final : public Component, public IContextDependant<StreakWidgetContext> {
public:
    void SetContext(std::shared_ptr<StreakWidgetContext> context) override { _context = std::move(context); }
    /// Puts the bar and the badge where the animation starts.
    void SetupStreakModule();
    /// Sets the slots at once, and gives the animation of the change. Throws without a context.
    Tween SetStreakLevel();
    /// For trying the module out: shows that change after a second.
    Task<> Test(int level, int previousLevel, bool isCorrect);

    static int BonusPercentage(int level);
    static int CalculateLevelIndex(int level);
    float GetNormalizedSliderValue(int level) const;

private:
    void OnLoaded() override;

    void SetBonusPercentageText(int percentage);
    void SetPreviousStreakSlider(int previousLevel);
    void SetSlotStates();

    Sequence Success();
    Sequence Failure();
    Sequence SliderMove();
    Sequence SlotZoom(int index);
    Sequence BadgeEntrance();
    Sequence HideSlots();
    Sequence PercentageChange();

    Ref<Text> _bonusPercentageTextFront;
    Ref<Text> _bonusPercentageTextBack;
    Ref<Node> _bonusPercentageTextGroup;
    Ref<CanvasGroup> _bonusPercentageBadgeGroup;
    std::shared_ptr<Sprite> _checkmarkSprite;
    std::shared_ptr<Sprite> _crossSprite;
    Ref<Slider> _streakSlotsSlider;
    std::vector<Ref<Image>> _streakSlotStateImages;
    std::shared_ptr<StreakWidgetContext> _context;

    float _noActionDisplayTime = 1;
    float _sliderValuePower = 0.83f;
    float _sliderValueTweenDuration = 0.5f;
    float _slotZoomDuration = 0.5f;
    float _preHideSlotsSequenceDelay = 0.5f;
    float _prePercentageChangeDelay = 0.5f;
    float _textChangeDuration = 0.2f;
    float _textPunchScale = 0.8f;
    float _textPunchDuration = 0.3f;
    int _textPunchVibrato = 10;
    float _textPunchElasticity = 0.1f;
    KELMORA_COMPONENT(StreakWidget, _bonusPercentageTextFront, _bonusPercentageTextBack, _bonusPercentageTextGroup,
                      _bonusPercentageBadgeGroup, _checkmarkSprite, _crossSprite, _streakSlotsSlider,
                      _streakSlotStateImages, _noActionDisplayTime, _sliderValuePower, _sliderValueTweenDuration,
                      _slotZoomDuration, _preHideSlotsSequenceDelay, _prePercentageChangeDelay, _textChangeDuration,
                      _textPunchScale, _textPunchDuration, _textPunchVibrato, _textPunchElasticity)
};

} // namespace kelmora
