/*
 * Fills the popup from its context in two parts: the timer, day labels and button at once, the
 * goal rows in a task that waits for their icons. That task can outlive the context it began with,
 * so it compares the two after each wait. Heights are derived from the template's own, measured
 * once on loading, and hiding ends the tweens that showing and the rows began.
 */
#include "player/missions/impl/daily_mission_popup.hpp"

#include "content/assets/asset_services.hpp"
#include "content/rendering3d/rendering3d_service.hpp"
#include "engine/graphics/render_target.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "player/missions/impl/mission_goal_row.hpp"
#include "player/missions/impl/streak_indicator.hpp"

namespace kelmora {

namespace {

constexpr float BUTTON_DELAY = 0.5f;
constexpr float BUTTON_DURATION = 0.5f;
constexpr float STAGGER_DELAY = 0.2f;
constexpr float STAGGER_DURATION = 0.25f;

} // namespace

void DailyMissionPopup::OnLoaded() {
    Popup::OnLoaded();
    // Measured before `FitToGoals` first changes them. Taken later, they would carry the last
    // day's fit into the next.
    _cardHeight = _card->Size().y;
    _goalRoom = _missionScrollRect->GetRect().Size().y;
}

void DailyMissionPopup::OnContextSet(std::shared_ptr<DailyMissionPopupContext> context) {
    // Rows and labels of an earlier context would otherwise stay beside the new ones.
    _streakParent->DestroyChildren();
    _goalParent->DestroyChildren();
    _timerText->SetText(context->TimerText());
    CreateDayLabels();
    _claimButton->SetInteractable(IsClaimable());
    _missionScrollRect->SetNormalizedPosition(1);
    CreateGoalRows(context);
}

void DailyMissionPopup::OnShow() {
    _claimButton->Clicked.Add(this, &DailyMissionPopup::OnClaimButtonClicked);
    if (IsClaimable()) {
        // The button reaches full size 1 second after the showing: 0.5 of delay and 0.5 of growth.
        Tween::Scale(_claimButton, 1.0f, BUTTON_DURATION).From(0.0f).Eased(Ease::OutBack).Delayed(BUTTON_DELAY);
    }
    _chestImage->SetTexture(Services::Get<IRendering3DService>()->CurrentRenderTexture());
}

Task<> DailyMissionPopup::OnHide() {
    _staggerSequence.Kill();
    // Completes the tween rather than just stopping it, so the button isn't left at a partial
    // scale for the next showing.
    Tween::CompleteAndKillOn(_claimButton);
    _claimButton->Clicked.RemoveAll(this);
    co_return;
}

void DailyMissionPopup::CreateDayLabels() {
    Ref<StreakIndicator> today;
    for (int day = 0; day < std::ssize(Ctx->Missions); ++day) {
        const bool isToday = day == Ctx->CurrentIndex;
        // With `CurrentIndex` 2, days 0 and 1 count as completed, and day 2 only if today's
        // mission is.
        const bool isCompleted = day < Ctx->CurrentIndex || (isToday && Ctx->IsCompleted);
        const auto label = _streakIndicatorTemplate->Instantiate<StreakIndicator>(_streakParent);
        label->SetContext(std::make_shared<StreakIndicatorContext>(isToday, isCompleted, Ctx->Missions[day]));
        today = isToday ? label : today;
    }
    // Stays null if the index lies outside the list; the view then keeps its position.
    if (today) {
        ScrollTo(today->GetNode());
    }
}

void DailyMissionPopup::ScrollTo(const Node& dayLabel) {
    // The labels were only just created, so their positions can't be relied on until the layout
    // has run.
    Layout::RebuildNow(_streakScrollRect->GetNode());
    const float x = _streakScrollRect->Viewport().GetNode().LocalPosition().x + dayLabel.LocalPosition().x;
    _streakScrollRect->Content().GetNode().SetLocalPosition({-x, 0, 0});
}

// The rows are all there before the first icon comes, so that the card has its height from the first frame.
Task<> DailyMissionPopup::CreateGoalRows(std::shared_ptr<DailyMissionPopupContext> context) {
    std::vector<Ref<MissionGoalRow>> rows;
    for (size_t i = 0; i < context->Goals.size(); ++i) {
        rows.emplace_back(_goalRowTemplate->Instantiate<MissionGoalRow>(_goalParent))->GetNode().SetLocalScale(0);
    }
    FitToGoals();
    for (size_t i = 0; i < rows.size(); ++i) {
        const GoalProgression goal = *context->Goals[i];
        const auto icon = co_await Services::Get<IMissionAssetService>()->LoadSpriteForGoal(goal.Goal().Type);
        // The popup has moved on to another context or dropped this one, and these rows may be
        // destroyed already.
        if (Ctx != context) {
            co_return;
        }
        rows[i]->SetContext(std::make_shared<MissionGoalRowContext>(goal, icon));
    }
    const Sequence stagger(this);
    // Starts only once every icon is in. Rows begin at 0, 0.2 and 0.4 seconds and take 0.25 each,
    // so neighbours overlap slightly.
    for (float start = 0; const Ref<MissionGoalRow>& row : rows) {
        stagger.Insert(start, Tween::Scale(row, 1.0f, STAGGER_DURATION).Eased(Ease::OutBack));
        start += STAGGER_DELAY;
    }
    // Kept so that `OnHide` can kill it.
    _staggerSequence = stagger;
}

// With a card of 900 and room for 400, rows of 250 give a view of 250 and a card of 750. Rows of
// 600 are cut to 400, and the card keeps its 900.
void DailyMissionPopup::FitToGoals() {
    Layout::RebuildNow(*_goalParent);
    const float height = std::min(_goalParent->GetRect().Size().y, _goalRoom);
    _missionScrollRect->GetRect().SetHeight(height);
    _card->SetHeight(_cardHeight - _goalRoom + height);
}

void DailyMissionPopup::OnClaimButtonClicked() {
    // A copy, since the claim hides this popup, which drops its context.
    if (const auto onClaim = Ctx->OnClaimButtonClicked) {
        onClaim();
    }
}

} // namespace kelmora
