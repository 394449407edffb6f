/*
 * Fills one goal's row in the popup: texts, icon, and a bar that runs up to the goal's progress.
 * The checkmark waits for the bar to finish, and disabling the row stops the animation and removes
 * the node.
 */
#include "player/missions/impl/mission_goal_row.hpp"

#include "engine/core/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/gradient_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"

namespace kelmora {

namespace {

constexpr float FILL_SECONDS = 0.25f;

} // namespace

std::string MissionGoalRowContext::GoalText() const {
    // The description holds a placeholder for the target: "Win {0} games" with a target of 5 reads
    // "Win 5 games".
    return ReplaceAll(_goal.Goal().Description, "{0}", std::to_string(_goal.Goal().Target));
}

std::string MissionGoalRowContext::ProgressionText() const {
    return fmt::format("{}/{}", _goal.Current(), _goal.Goal().Target);
}

float MissionGoalRowContext::ProgressionValue() const {
    const auto target = static_cast<float>(_goal.Goal().Target);
    // A completed goal fills the bar whatever its count says. Otherwise 3 of 5 gives 0.6.
    return IsGoalCompleted() ? 1 : InverseLerp(0, target, static_cast<float>(_goal.Current()));
}

void MissionGoalRow::SetContext(std::shared_ptr<MissionGoalRowContext> context) {
    // Read once here, so the callback below needs no context when the animation ends.
    const bool isCompleted = Require(context).IsGoalCompleted();
    _goalText->SetText(context->GoalText());
    _progressionText->SetText(context->ProgressionText());
    // The bar starts empty and the checkmark hidden, so that the animation has something to fill.
    _progressionSlider->SetValue(0);
    _checkmark->SetActive(false);
    _goalImage->SetSprite(context->Sprite);
    _goalImage->SetActive(context->Sprite != nullptr);
    Tween::SliderValue(_progressionSlider, context->ProgressionValue(), FILL_SECONDS).OnComplete([this, isCompleted] {
        _checkmark->SetActive(isCompleted);
    });
    if (isCompleted) {
        _sliderGradient->SetColors(_activeGradientTopColor, _activeGradientBottomColor);
    }
}

void MissionGoalRow::OnDisable() {
    // Must precede the destruction: the tween's callback captures this row and would touch its
    // checkmark afterwards.
    Tween::KillOn(_progressionSlider);
    GetNode().Destroy();
}

} // namespace kelmora
