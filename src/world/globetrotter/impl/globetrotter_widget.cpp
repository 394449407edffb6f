/*
 * Shows the race's countdown while it runs or a finished text afterwards, with a badge for the
 * player's place, and passes clicks and the countdown's end on to the context's signals. The
 * listeners are added once, on creation, and read the current context when called, so a new
 * context needs no new subscription.
 */
#include "world/globetrotter/impl/globetrotter_widget.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void GlobetrotterWidget::SetContext(std::shared_ptr<GlobetrotterWidgetContext> context) {
    // The reference outlives the move below, as `_ctx` then owns the race.
    const IxCoExplorerEvent& race = Require(Require(context).GlobetrotterEvent);
    _ctx = std::move(context);
    const bool isRunning = race.IsActive();
    _countdown->SetActive(isRunning);
    _finishedText->SetActive(!isRunning);
    if (isRunning) {
        _countdown->SetContext(std::make_shared<CountdownContext>(race.EndTime.value_or(0)));
    }
    ShowPlacement(race.GetPlacementIndex());
}

void GlobetrotterWidget::OnCreate() {
    _button->Clicked.Add(this, &GlobetrotterWidget::OnClick);
    _countdown->OnZero.Add(this, &GlobetrotterWidget::OnTimerZero);
}

void GlobetrotterWidget::ShowPlacement(int placement) {
    // With three sprites, places 0 to 2 have a badge, while -1 and 3 hide the image.
    const bool hasBadge = placement >= 0 && placement < std::ssize(_placementSprites);
    _placementImage->SetSprite(hasBadge ? _placementSprites[placement] : nullptr);
    _placementImage->SetActive(hasBadge);
}

void GlobetrotterWidget::OnTimerZero() {
    // The local copy keeps the context alive while its listeners run, even if one of them sets a
    // new context here.
    if (const auto context = _ctx) {
        context->OnTimerZero.Raise();
    }
}

void GlobetrotterWidget::OnClick() {
    const auto context = _ctx;
    if (Services::Get<IInteractionLimiter>()->TryInteract() && context) {
        context->OnClick.Raise();
    }
}

} // namespace kelmora
