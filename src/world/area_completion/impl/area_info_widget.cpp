/*
 * Leads the player from a finished area to the next. After a purchase's animation or a board load
 * it compares the unlocked upgrades with the board's. If some are left it resumes an interrupted
 * arrival or releases the locks; if none are, it claims the reward, moves the record on and
 * celebrates. The continue button then leads through a fade to the map's flight, and closing the
 * map starts the board load and the welcome, followed by the new tiles. The pending step in the
 * settings and _isArriving decide whether a board load has something to resume.
 */
#include "world/area_completion/impl/area_info_widget.hpp"

#include "backend/attribution/apps_flyer_service.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/motion/delay.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"
#include "world/area_completion/impl/area_completed_reward_panel.hpp"
#include "world/area_popups/area_popup_contexts.hpp"
#include "world/areas/area_service.hpp"
#include "world/onboarding/onboarding_service.hpp"
#include "world/world_map/world_map_popup_context.hpp"

namespace kelmora {

namespace {

constexpr int SECOND_AREA_ID = 1;
constexpr float CELEBRATION_SECONDS = 3;
constexpr float BACKGROUND_ALPHA = 0.5f;
constexpr float TRANSITION_SECONDS = 0.25f;
constexpr Color TRANSITION_COLOR{0, 0, 0, 1};

ServiceRef<IPopupManager> Popups() {
    return Services::Get<IPopupManager>();
}

ServiceRef<IAreaService> Areas() {
    return Services::Get<IAreaService>();
}

// Returns a copy, so an id read before the move to the next area still names the finished one
// afterwards.
UserAreaInfo AreaInfo() {
    return Require(Services::Get<IProgressionService>()->Get()).AreaInfo;
}

std::shared_ptr<Area> CurrentArea() {
    return Areas()->Get(AreaInfo().Id);
}

// One flag for three things: true hides the HUD and locks input and camera, false undoes all
// three. Steps that need a mixture raise the single events themselves.
void LockInteractionsAndHideUi(bool isLocked) {
    (isLocked ? Events::HideUI : Events::ShowUI).Raise();
    Events::ToggleInputLock.Raise(isLocked);
    Events::ToggleCameraLock.Raise(isLocked);
}

void ShowEndOfContent() {
    const auto close = [] {
        LockInteractionsAndHideUi(false);
        Popups()->Hide(PopupType::GeneralInfo, nullptr);
    };
    Popups()->Show(GeneralInfoPopupContext::CreateEndOfContentPopup(close), true);
}

/// What of an arrival the player has still to see.
enum class ArrivalStep { None, Welcome, NewTiles };

ArrivalStep PendingArrivalStep(int areaId) {
    using namespace Constants::SettingsKeys;
    const auto isPending = [&](std::string_view key) {
        // The stored value is the area the step belongs to. A mark left for area 3 counts for
        // nothing in area 4, and the key check keeps a missing entry from passing for an area.
        return Settings().HasKey(key) && Settings().GetInt(key) == areaId;
    };
    return isPending(AreaWelcomePending) ? ArrivalStep::Welcome
           : isPending(NewTilesPending)  ? ArrivalStep::NewTiles
                                         : ArrivalStep::None;
}

/// Written at once, so that a kill right after keeps it.
void SetPendingArrivalStep(int areaId, ArrivalStep step) {
    using namespace Constants::SettingsKeys;
    // Both keys go first, so at most one step is pending at a time.
    Settings().DeleteKey(AreaWelcomePending);
    Settings().DeleteKey(NewTilesPending);
    if (step != ArrivalStep::None) {
        Settings().SetInt(step == ArrivalStep::Welcome ? AreaWelcomePending : NewTilesPending, areaId);
    }
    Settings().Save();
}

bool IsArrivalOnScreen() {
    return Popups()->IsPopupActive(PopupType::AreaIntroduction) || Popups()->IsPopupActive(PopupType::NewTiles);
}

void ReportMilestone(int areaId) {
    const auto attribution = Services::Get<IAppsFlyerService>();
    attribution->SendEvent("area_completed", {{"id", std::to_string(areaId)}});
    if (areaId == SECOND_AREA_ID) {
        attribution->SendEvent("finished_second_area");
    }
}

} // namespace

// The reward panel has to be inactive before it gets its context, since activation is what starts
// it.
void AreaInfoWidget::OnCreate() {
    HidePanels();
    _continueButton->Clicked.Add(this, &AreaInfoWidget::OnContinue);
    Events::Board::UpgradeAnimationFinished.Add(this, &AreaInfoWidget::OnUpgradeAnimationFinished);
    Events::Board::Loaded.Add(this, &AreaInfoWidget::OnUpgradeAnimationFinished);
    Events::ShowUI.Add(this, &AreaInfoWidget::KeepHudAway);
}

void AreaInfoWidget::OnUpgradeAnimationFinished() {
    const UserAreaInfo area = AreaInfo();
    // With 4 of 5 upgrades unlocked the area goes on; with 5 of 5 it is finished.
    if (area.UnlockedUpgrades.size() < CurrentBoard()->Upgrades()->GetUpgrades().size()) {
        if (!ResumeArrival(area.Id)) {
            LockInteractionsAndHideUi(false);
        }
    } else if (Areas()->IsLastArea(area.Id)) {
        LockInteractionsAndHideUi(false);
        ShowEndOfContent();
    } else {
        CompleteArea(area.Id);
    }
}

void AreaInfoWidget::CompleteArea(int areaId) {
    ReportMilestone(areaId);
    LockInteractionsAndHideUi(true);
    // Must come before the move: the rewards are read from the current area, which SetNextArea
    // changes.
    const RewardsList rewards = RewardBundleExtension::ToRewardsList(ClaimRewards());
    // No dismissal callback is given, as the widget goes on from its own continue button.
    _rewardPanel->SetContext(std::make_shared<AreaCompletedRewardContext>(rewards));
    // Pending before the move, so that no kill can fall between the two.
    if (const auto next = Areas()->GetNext(areaId)) {
        SetPendingArrivalStep(next->Id, ArrivalStep::Welcome);
    }
    _hasSetNextArea = Areas()->SetNextArea();
    _isArriving = _hasSetNextArea;
    // The move did not happen, so the mark written for it is taken back.
    if (!_hasSetNextArea) {
        SetPendingArrivalStep(areaId, ArrivalStep::None);
    }
    ShowPanels();
    _celebrationHelper.Show();
}

std::shared_ptr<RewardBundle> AreaInfoWidget::ClaimRewards() {
    // A copy, because the area pointer it is read from is a temporary that ends with this
    // statement.
    const AreaRewards rewards = Require(CurrentArea()).Rewards;
    auto bundle = RewardBundle::Create({.Coins = rewards.Coins, .Tickets = rewards.Tickets});
    Services::Get<IRewardService>()->ProcessReward(bundle, false, false);
    return bundle;
}

// Expects the reward panel to have its context already. The input stays locked for the 3 seconds
// in which the background darkens to half; after that only the input is released, while the camera
// stays held and the HUD hidden.
void AreaInfoWidget::ShowPanels() {
    _continueButton->SetActive(false);
    _completedContainer->SetActive(true);
    _rewardPanel->SetActive(true);
    _continueButton->SetInteractable(false);

    Tween::Fade(_background, BACKGROUND_ALPHA, CELEBRATION_SECONDS).From(0.0f);
    _background->SetEnabled(true);
    Delay::For(this, CELEBRATION_SECONDS).OnComplete([this] {
        Events::ToggleInputLock.Raise(false);
        _continueButton->SetActive(true);
        _continueButton->SetInteractable(true);
    });
}

void AreaInfoWidget::HidePanels() {
    _completedContainer->SetActive(false);
    _rewardPanel->SetActive(false);
    _background->SetEnabled(false);
}

// A view that has just opened, a popup that closes or the start-up's last step calls the HUD back in the middle of
// the celebration or of the arrival.
void AreaInfoWidget::KeepHudAway() {
    // Waits so that the hiding follows the showing it answers, and so that the check sees what is
    // on screen at the end of the frame, not halfway through a change.
    Delay::UntilEndOfFrame(this).OnComplete([this] {
        if (_completedContainer->ActiveSelf() || IsArrivalOnScreen()) {
            Events::HideUI.Raise();
        }
    });
}

// Runs twice on the way: behind the map as the flight starts, and again when the map closes.
void AreaInfoWidget::EndCelebration() {
    HidePanels();
    _celebrationHelper.Hide();
    Services::Get<ITransitionService>()->TransitionOut();
}

// The map is readied as the screen fades, as its button readies it from the press.
void AreaInfoWidget::OnContinue() {
    Popups()->Prepare(PopupType::WorldMap);
    const auto transition = std::make_shared<SolidColorTransitionContext>(TRANSITION_COLOR, TRANSITION_SECONDS);
    // The map opens once the fade has covered the screen, so the exchange of the celebration for
    // the map is not seen.
    transition->TransitionInCompleted.Add(this, &AreaInfoWidget::WorldMapTravel);
    Services::Get<ITransitionService>()->TransitionIn(transition);
}

void AreaInfoWidget::WorldMapTravel() {
    const auto board = CurrentBoard();
    board->Camera()->SetFollowTarget(board->Pin()->GetPawn()->GetNode(), true);

    // The record has already moved on, so this is the new area's id, and the flight starts one
    // below it: for area 4 it goes from 3 to 4.
    const int destination = AreaInfo().Id;
    const auto flight = std::make_shared<WorldMapPopupContext>();
    flight->CurrentLocationId = destination - 1;
    flight->TravelToIndex = destination;
    flight->OnClosed.Add(this, &AreaInfoWidget::ContinueToNextArea);
    Popups()->Show(flight, false);
    if (_hasSetNextArea) {
        ReadyWelcomeToArea(destination);
    }
    EndCelebration();
}

void AreaInfoWidget::ContinueToNextArea() {
    EndCelebration();
    if (!_hasSetNextArea) {
        ShowEndOfContent();
        return;
    }
    // Not awaited: the welcome below opens while the board is still to be loaded.
    LoadNextArea();
    Events::HideUI.Raise();
    ShowWelcomeToArea();
}

// The board is set up from the next frame on, which the welcome that opens meanwhile does not share: setting it up
// takes tens of milliseconds of the main thread.
Task<> AreaInfoWidget::LoadNextArea() {
    co_await Wait::NextFrame();
    // Read after the wait and kept as a plain number, so nothing refers to the area while the
    // content loads.
    const int areaId = Require(CurrentArea()).Id;
    co_await CurrentBoard()->LoadContent(areaId);
    Events::Board::NewBoardLoaded.Raise();
}

// In the update that shows the flight: loaded here, the two pictures would be decoded in it, some 20 ms of the main
// thread.
void AreaInfoWidget::ReadyWelcomeToArea(int areaId) {
    _welcomeReadying = Services::Get<IAreaAssetService>()->ReadyAreaWelcome(areaId);
    Popups()->Prepare(PopupType::AreaIntroduction);
}

void AreaInfoWidget::ShowWelcomeToArea() {
    Services::Get<IOnboardingService>()->OnboardingMessageDismissed.RemoveAll(this);
    const auto area = CurrentArea();
    const auto pictures = Services::Get<IAreaAssetService>();
    const auto welcome = std::make_shared<WelcomeToAreaPopupContext>();
    welcome->Area = area;
    welcome->NameSprite = pictures->LoadAreaNameImageFromResources(Require(area).Id);
    welcome->BackgroundSprite = pictures->LoadAreaBackgroundFromResources(area->Id);
    // The captured pointer keeps the area alive until the popup closes, when its new tiles are
    // looked up.
    welcome->OnClosed.Add(this, [this, area] {
        _welcomeReadying = {};
        ShowTileSwapIfNeeded(*area);
    });

    // Raised here because both ways in need it, the flight's end and a resumed arrival.
    Events::ToggleCameraLock.Raise(true);
    Events::Board::SwitchToBoardHud.Raise();
    Popups()->Show(welcome, false);
}

void AreaInfoWidget::ShowTileSwapIfNeeded(const Area& area) {
    HidePanels();
    if (area.NewTileTypes.empty()) {
        // Nothing more to show, so the arrival is ended first and the controls are then given
        // back.
        EndArrival(area.Id);
        LockInteractionsAndHideUi(false);
    } else {
        // Replaces the welcome mark, so a quit from here on resumes with the tiles and does not
        // repeat the welcome.
        SetPendingArrivalStep(area.Id, ArrivalStep::NewTiles);
        // The board's tour of the new tiles releases the locks and hides the popup at its end.
        const auto tiles = std::make_shared<NewTilesPopupContext>(area.NewTileTypes);
        // Captures the id by value, since the popup closes long after the area reference may have
        // gone.
        tiles->OnClosed.Add(this, [this, id = area.Id] { EndArrival(id); });
        Popups()->Show(tiles, false);
    }
}

void AreaInfoWidget::EndArrival(int areaId) {
    _isArriving = false;
    SetPendingArrivalStep(areaId, ArrivalStep::None);
}

bool AreaInfoWidget::ResumeArrival(int areaId) {
    const ArrivalStep step = PendingArrivalStep(areaId);
    // False tells the caller to release the locks itself. An arrival that is under way or on
    // screen must not be started a second time by the load of its own board.
    if (step == ArrivalStep::None || _isArriving || IsArrivalOnScreen()) {
        return false;
    }
    _isArriving = true;
    // As the arrival left them: the input free for the popups, the camera held and the HUD away.
    Events::ToggleInputLock.Raise(false);
    Events::HideUI.Raise();
    if (step == ArrivalStep::Welcome) {
        ShowWelcomeToArea();
    } else {
        // The welcome takes the camera lock itself; the tiles, when resumed directly, need it
        // raised here.
        Events::ToggleCameraLock.Raise(true);
        ShowTileSwapIfNeeded(Require(CurrentArea()));
    }
    return true;
}

} // namespace kelmora
