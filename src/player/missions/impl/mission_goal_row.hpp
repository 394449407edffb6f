/*
 * Declares a goal's row and the context that turns goal progress into display values. The row
 * reads the context once, in SetContext, and does not follow later progress.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/goals/goal_progression.hpp"

namespace kelmora {

class GradientEffect;
class Sprite;

class MissionGoalRowContext {
public:
    // Inside this class the plain name Sprite means the member, so the type has to be written with
    // its namespace.
    MissionGoalRowContext(GoalProgression goal, std::shared_ptr<kelmora::Sprite> sprite)
        : Sprite(std::move(sprite)), _goal(std::move(goal)) {}

    std::string GoalText() const;
    std::string ProgressionText() const;
    float ProgressionValue() const;
    bool IsGoalCompleted() const { return _goal.IsGoalCompleted(); }

    /// Null for an icon that did not load.
    std::shared_ptr<kelmora::Sprite> Sprite;

private:
    // Kept private, so the row sees only finished texts, a bar value from the goal and whether it
    // is complete.
    GoalProgression _goal;
};

/// One goal in the daily mission popup. It destroys itself when it is disabled.
class MissionGoalRow final : public Component, public IContextDependant<MissionGoalRowContext> {
public:
    void SetContext(std::shared_ptr<MissionGoalRowContext> context) override;

private:
    void OnDisable() override;

    Ref<Text> _goalText;
    Ref<Text> _progressionText;
    Ref<Slider> _progressionSlider;
    Ref<Node> _checkmark;
    Ref<Image> _goalImage;
    /// On the slider's fill.
    Ref<GradientEffect> _sliderGradient;
    // Colours of a completed goal's bar, with channels from 0 to 1. An unfinished goal keeps the
    // gradient it was set up with.
    Color _activeGradientTopColor{0.44f, 0.64f, 0.45f, 1};
    Color _activeGradientBottomColor{0.54f, 0.93f, 0.33f, 1};
    KELMORA_COMPONENT(MissionGoalRow, _goalText, _progressionText, _progressionSlider, _checkmark, _goalImage,
                      _sliderGradient, _activeGradientTopColor, _activeGradientBottomColor)
};

} // namespace kelmora
