/*
 * Runs the main screen from show to hide. `LoadAndWire` first listens for HUD and input events,
 * then awaits the board's content and only afterwards sets up widgets and buttons; `OnHide` undoes
 * this. A press of the roll button goes through several checks, locks input, brings the camera to
 * the pawn where needed and ends in `PerformRoll`. Changes of HUD arrive as events, including
 * those that the view raises itself. The exploration hint is armed by the count of affordable
 * upgrades and judged again after a short wait.
 */
#include "board/view/board_view.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "board/hud/board_hud_controller.hpp"
#include "board/hud/home_bottom_bar.hpp"
#include "board/hud/ticket_controller.hpp"
#include "board/hud/upgrade_hud_controller.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/service/saved_stats.hpp"
#include "board/service/widget_service.hpp"
#include "board/view/exploration_bar.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_space.hpp"
#include "frame/core/constants.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "player/missions/daily_mission_service.hpp"
#include "player/missions/daily_mission_widget.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/store/store_entry_point.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/roll_button/ix_button.hpp"
#include "ui/tooltips/tooltip_service.hpp"
#include "ui/widgets/player_info_widget.hpp"
#include "ui/widgets/wallet_widget.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

namespace {

constexpr float NEAR_PAWN_DISTANCE = 1;
constexpr float APP_START_DELAY = 0.5f;
constexpr float EXPLORATION_HINT_DELAY = 0.5f;

ServiceRef<IUpgradeService> Upgrades() {
    return Services::Get<IUpgradeService>();
}

ServiceRef<IDailyMissionService> Missions() {
    return Services::Get<IDailyMissionService>();
}

bool TryInteract() {
    return Services::Get<IInteractionLimiter>()->TryInteract();
}

bool HasTickets() {
    return SavedStats::Value(StatsType::Tickets) > 0;
}

/// False when the camera is near the pawn already.
bool SendCameraToPawn() {
    const auto board = CurrentBoard();
    Node& pawn = board->Pin()->GetPawn()->GetNode();
    if (board->Camera()->IsWithinDistance(pawn, NEAR_PAWN_DISTANCE)) {
        return false;
    }
    board->Camera()->SetFollowTarget(pawn, true);
    return true;
}

// Both conditions must hold, so either the end of the onboarding or the first completed upgrade in
// the area ends the need.
bool NeedsExplorationHint() {
    return !Services::Get<IOnboardingService>()->IsComplete() && Upgrades()->CompletedUpgradesInCurrentArea() == 0;
}

} // namespace

void BoardView::TriggerLevelUp() {
    const auto xp = static_cast<float>(SavedStats::Value(StatsType::Xp));
    // The stat is set to the next level's value, not raised by it: from 120, with the next level
    // at 200, it becomes 200. Without a next level nothing is written.
    if (const auto next = Services::Get<PlayerLevelRegistry>()->GetNext(xp)) {
        SavedStats::Set(StatsType::Xp, next->Xp);
    }
}

void BoardView::OnContextSet(std::shared_ptr<BoardViewContext>) {
    const StoreEntryPointContext store(Services::Get<IStoreService>()->IsStoreFeatureEnabled(),
                                       [view = Ref(this)](auto type) { view->OnStoreButtonClicked(type); });
    SetTopBarStoreEntryPointContext(store);
    _ticketController->SetStoreEntryPointContext(store);
    // The context may be set more than once; without this removal the handler would be added again
    // and run twice for each hiding.
    _upgradesHud->Hidden.RemoveAll(this);
    _upgradesHud->Hidden.Add(this, &BoardView::OnUpgradesHudHidden);
}

void BoardView::OnHide() {
    CleanupHudEventListeners();
    Events::ToggleInputLock.RemoveAll(this);
    Events::Board::Loaded.RemoveAll(this);
    Events::Board::UpgradeAnimationFinished.RemoveAll(this);
    // Stops the view's pending delays, such as the one before a roll or a hint, before `Cleanup`
    // clears the board that they work on.
    Tween::KillOwnedBy(this);
    Cleanup();
}

Task<> BoardView::LoadAndWire() {
    // Registered before the wait below, so that a lock or a change of HUD raised while the content
    // loads is heard.
    SetupHudEventListeners();
    Events::ToggleInputLock.Add(this, &BoardView::OnInputLock);
    Events::Board::UpgradeAnimationFinished.Add(this, &BoardView::RefreshExplorationBar);
    co_await CurrentBoard()->LoadContent(SavedStats::Record()->AreaInfo.Id);

    SetupRewardService();
    _playerInfoWidget->Initialise();
    _walletWidget->Initialise();
    _bottomBar->Initialise();
    Upgrades()->CheckUpgradeAffordable();
    _bottomBar->GetExploreButton()->Clicked.Add(this, &BoardView::OnExplorationRequested);
    RefreshDailyMissionWidget(nullptr);
    Missions()->OnTodaysMissionUpdated.Add(this, &BoardView::RefreshDailyMissionWidget);
    if (NeedsExplorationHint()) {
        Upgrades()->UpgradeAffordableChanged.Add(this, &BoardView::OnUpgradeAffordableChanged);
    }
    TriggerOnStartup();
    RefreshExplorationBar();
    _ixButton->Clicked.Add(this, &BoardView::OnIxButtonClicked);
    Events::Board::Loaded.Add(this, &BoardView::OnBoardLoaded);
    // The end of the content is shown by the area's widget, which hears every load of the board.
}

void BoardView::SetupHudEventListeners() {
    Events::Board::ShowBoardHud.Add(this, &BoardView::OnShowBoardHud);
    Events::Board::ShowExplorationHud.Add(this, &BoardView::OnShowExplorationHud);
    Events::Board::SwitchToBoardHud.Add(this, &BoardView::OnSwitchToBoardHud);
}

void BoardView::CleanupHudEventListeners() {
    Events::Board::ShowBoardHud.RemoveAll(this);
    Events::Board::ShowExplorationHud.RemoveAll(this);
    Events::Board::SwitchToBoardHud.RemoveAll(this);
}

void BoardView::SetupRewardService() {
    Services::Get<IRewardService>()->Setup(_walletWidget->GetCoinTarget(), _bottomBar->GetTicketTarget(), _playerPawn,
                                           _camera);
}

void BoardView::TriggerOnStartup() {
    // Reads the flag and clears it in one step, so that showing the view again with the same
    // context does not repeat the app's start.
    if (std::exchange(Ctx->AppStart, false)) {
        Delay::For(this, APP_START_DELAY).OnComplete([] {
            Services::Get<IWidgetService>()->ShowGlobetrotterOnAppStart();
        });
    }
}

void BoardView::Cleanup() {
    CurrentBoard()->Clear();
    Services::Get<IRewardService>()->CancelRewardAnimations();
    _bottomBar->CleanUp();
    Missions()->OnTodaysMissionUpdated.RemoveAll(this);
    _bottomBar->GetExploreButton()->Clicked.RemoveAll(this);
    Upgrades()->UpgradeAffordableChanged.RemoveAll(this);
    _ixButton->Clicked.RemoveAll(this);
}

void BoardView::OnIxButtonClicked(bool freeRoll) {
    auto reason = MovementBlockReason::None;
    if (!CurrentBoard()->Pin()->CanMove(reason)) {
        Logger().Error("OnIxButtonClicked failed with reason {}", reason);
        return;
    }
    // The roll handler does not check for a ticket, so it has to happen here. It comes before the
    // limiter, so a press without tickets updates the visuals and never reaches `TryInteract`.
    if (!freeRoll && !HasTickets()) {
        _ticketController->UpdateOutOfTicketsVisuals();
        return;
    }
    // A free roll may follow the paid one sooner than the limiter allows.
    if (!freeRoll && !TryInteract()) {
        return;
    }
    // Comes back through `OnInputLock` and makes the view stop taking input before the camera sets
    // off, so no second press slips in during the wait.
    Events::ToggleInputLock.Raise(true);
    // The roll waits only if the camera has to travel; when it is near the pawn already, the roll
    // follows at once.
    if (SendCameraToPawn()) {
        Delay::For(this, Constants::Board::CAMERA_RESET_DURATION).OnComplete([=, this] { PerformRoll(freeRoll); });
    } else {
        PerformRoll(freeRoll);
    }
}

void BoardView::PerformRoll(bool freeRoll) {
    // `Random` both plays the roll and returns its number, so the button learns of a result that
    // already stands.
    _ixButton->OnRollGenerated(CurrentBoard()->Roll()->Random(freeRoll));
    Services::Get<IAnalyticsService>()->SendTravel();
}

void BoardView::OnShowBoardHud() {
    _boardHud->Show();
    _upgradesHud->Hide();
}

void BoardView::OnShowExplorationHud() {
    _boardHud->Hide();
    _upgradesHud->Show();
}

void BoardView::OnSwitchToBoardHud() {
    // Switches the nodes directly, where the two handlers above go through `Show` and `Hide`.
    _boardHud->SetActive(true);
    _upgradesHud->SetActive(false);
}

void BoardView::OnUpgradesHudHidden() {
    SendCameraToPawn();
}

void BoardView::OnBoardLoaded() {
    RefreshExplorationBar();
    Events::Board::ShowBoardHud.Raise();
}

void BoardView::OnExplorationRequested() {
    auto reason = MovementBlockReason::None;
    // The limiter is asked first, so a press that a popup or the pawn then refuses has still been
    // through it. The reason for a refusal is dropped here, whereas a refused roll logs it.
    if (TryInteract() && !Services::Get<IPopupManager>()->IsAnyPopupActive() &&
        CurrentBoard()->Pin()->CanMove(reason)) {
        Events::Board::ShowExplorationHud.Raise();
        RefreshExplorationBar();
    }
}

void BoardView::RefreshExplorationBar() {
    // Inactive bars are included, so one in a hidden HUD is already up to date when that HUD
    // appears.
    for (const auto& bar : GetNode().GetAllInChildren<IExplorationBar>(Inactive::Include)) {
        bar->Refresh();
    }
}

// A count comes with every change of the coins, also with the purchase of the first landmark, and while the explore
// button is away. Most coins are paid as the popup that won them closes, so the button is judged when the hint is due:
// when it is away then, the hint waits for a later count.
void BoardView::OnUpgradeAffordableChanged(int affordableAmount) {
    if (!NeedsExplorationHint()) {
        Upgrades()->UpgradeAffordableChanged.RemoveAll(this);
        return;
    }
    // A count that arrives during the wait does not restart it: with counts at 0 and 0.3 seconds,
    // the hint is judged once, at 0.5.
    if (affordableAmount > 0 && !_explorationHint.IsAlive()) {
        _explorationHint = Delay::For(this, EXPLORATION_HINT_DELAY).OnComplete([this] { ShowExplorationTooltip(); });
    }
}

bool BoardView::IsExploreButtonShown() const {
    return _bottomBar->GetExploreButton()->GetNode().ActiveInHierarchy() &&
           !Services::Get<IPopupManager>()->IsAnyPopupActive();
}

void BoardView::ShowExplorationTooltip() {
    if (!NeedsExplorationHint() || !IsExploreButtonShown()) {
        return;
    }
    // Listening stops only once the hint is certain to show; the return above keeps the listener,
    // so a later count can try again.
    Upgrades()->UpgradeAffordableChanged.RemoveAll(this);
    const Ref<Node> anchor = _bottomBar->GetExploreButton()->GetNode().Child(0);
    // Steps up by the rect's height in the anchor's own space, so the anchor's scale is applied: a
    // height of 80 at scale 0.5 gives 40 units in the world.
    const Vec3 above = anchor->TransformPoint(AXIS_UP * anchor->GetRect().Size().y);
    Services::Get<ITooltipService>()->Show({
        .Title = "Time to explore!",
        .Description = "Use your travel points to build the city!",
        .Position = Vec3(UiSpace::WorldToScreen(*anchor, above), 0),
    });
}

void BoardView::RefreshDailyMissionWidget(std::shared_ptr<MissionData> mission) {
    if (!mission) {
        mission = Missions()->GetCurrentMission();
    }
    // The old context is let go before it is replaced, so a press on it can no longer reach this
    // view.
    if (_dailyMissionWidgetContext) {
        _dailyMissionWidgetContext->WidgetPressing.RemoveAll(this);
        _dailyMissionWidgetContext->WidgetPressed.RemoveAll(this);
    }
    // Without any mission, the widget is given the values of a default `MissionData`.
    const MissionData shown = mission ? *mission : MissionData();
    _dailyMissionWidgetContext =
        std::make_shared<DailyMissionWidgetContext>(shown.UtcExpirationTime, shown.IsCompleted, shown.Claimed);
    // Readies the popup while the press is still under way; showing it waits for the completed
    // press and the limiter.
    _dailyMissionWidgetContext->WidgetPressing.Add(this, [] { Missions()->ReadyDailyMissionPopup(); });
    _dailyMissionWidgetContext->WidgetPressed.Add(this, &BoardView::OnDailyMissionWidgetPressed);
    _dailyMissionWidget->SetContext(_dailyMissionWidgetContext);
}

void BoardView::OnDailyMissionWidgetPressed() {
    if (TryInteract()) {
        Missions()->ShowDailyMissionPopup();
    }
}

void BoardView::SetTopBarStoreEntryPointContext(StoreEntryPointContext context) {
    // The context came by value, so this changes a copy, and the one given to the ticket
    // controller keeps its own type.
    context.EntryPointType = StoreEntryPointType::TopBarButton;
    for (const Ref<StoreEntryPoint>& entryPoint : _storeEntryPoints) {
        entryPoint->SetContext(context);
    }
}

void BoardView::OnStoreButtonClicked(StoreEntryPointType type) {
    const auto onShow = [] { Events::HideUI.Raise(); };
    const auto onHide = [view = Ref(this)] {
        // The view may be gone by the time the store closes, hence the test. `ShowUI` is raised
        // either way, to match the `HideUI` of the opening.
        if (view) {
            view->SetupRewardService();
        }
        Events::ShowUI.Raise();
    };
    Services::Get<IStoreService>()->ShowStorePopup(type, onShow, onHide);
}

} // namespace kelmora
