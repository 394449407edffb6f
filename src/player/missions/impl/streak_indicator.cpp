/*
 * Fills one day's marker in the chain with its title, background and checkmark.
 */
#include "player/missions/impl/streak_indicator.hpp"

#include "engine/text/text.hpp"

namespace kelmora {

namespace {

constexpr Color ACTIVE_COLOR{0.22f, 0.58f, 0.48f, 1};
constexpr Color COMPLETED_COLOR{0.89f, 0.78f, 0.66f, 1};

} // namespace

void StreakIndicator::SetContext(std::shared_ptr<StreakIndicatorContext> context) {
    _activeBackground->SetActive(Require(context).IsCurrent);
    _checkmark->SetActive(context->IsCompleted);
    _titleText->SetText(context->Title);
    // Completion decides the colour alone, so a current day that is completed gets the completed
    // one.
    _titleText->SetColor(context->IsCompleted ? COMPLETED_COLOR : ACTIVE_COLOR);
}

} // namespace kelmora
