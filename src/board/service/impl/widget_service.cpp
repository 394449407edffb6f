/*
 * Runs the board's race widget from loading to the prize. Load asks the service for the current
 * race and shows the widget only if there is one. A click joins the race if needed, waits for
 * other popups to close, and then opens either the standings or the final result. Closing either
 * popup loads the widget again, so it follows what has changed. Without a widget in the scene,
 * Initialise does nothing.
 */
#include "board/service/impl/widget_service.hpp"

#include "engine/tasks/wait.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/rewards/reward_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"
#include "world/globetrotter/globetrotter_service.hpp"

namespace kelmora {

namespace {

ServiceRef<IGlobetrotterService> Races() {
    return Services::Get<IGlobetrotterService>();
}

/// A race that does not list the player gives a row without points or place.
std::shared_ptr<ScoreRowContext> FinalRow(const IxCoExplorerEvent& race, int placement) {
    const auto self = std::ranges::find_if(race.Progress, &IxCoExplorerEventMember::IsSelf);
    const bool isListed = self != race.Progress.end();
    const PlayerScore score = isListed ? ToPlayerScore(*self) : PlayerScore{.ScreenName = "You"};
    // The placement counts from 0 and the row from 1, so index 0 is shown as place 1. For a player
    // who is not listed, the position is overwritten below.
    const auto row = std::make_shared<ScoreRowContext>(&score, EventResultType::GlobetrotterEvent, placement + 1);
    if (!isListed) {
        Logger().Error("{} The finished race {} does not list the player.", LogChannel::Board, race.EventId);
        row->Position = "-";
    }
    return row;
}

/// Null for a place that wins nothing.
std::shared_ptr<RewardBundle> PrizeFor(int placement) {
    const auto races = Races();
    const auto& prizes = races->GetRewards();
    // With three prizes, the placements 0 to 2 win one, while 3 or a negative index gives null.
    return placement >= 0 && placement < std::ssize(prizes) ? prizes[placement] : nullptr;
}

} // namespace

void WidgetService::Initialise() {
    if (_globetrotterWidget) {
        // Hidden until the answer arrives, as Load may take a while to learn whether there is a
        // race.
        _globetrotterWidget->SetActive(false);
        Load();
    }
}

void WidgetService::ShowGlobetrotterOnAppStart() {
    const int64_t installedAt = Settings().GetInt(Constants::SettingsKeys::AppInstalledKey);
    // Opens the race only when more than a day, 86400 seconds, has passed since the install time;
    // up to and including that moment the plain board HUD is shown.
    if (_globetrotterWidget && UnixTime::Seconds() - installedAt > UnixTime::DaysInSeconds(1)) {
        OnGlobetrotterWidgetClicked();
    } else {
        Events::Board::ShowBoardHud.Raise();
        Events::ShowUI.Raise();
    }
}

// Uses the widget unchecked. Initialise and ShowGlobetrotterOnAppStart test for it, and the later
// calls all come from contexts set up behind those tests.
Task<> WidgetService::Load() {
    const auto race = co_await Races()->GetGlobetrotterEvent();
    _globetrotterWidget->SetActive(race != nullptr);
    if (race) {
        const auto context = std::make_shared<GlobetrotterWidgetContext>(race);
        context->OnClick.Add(this, &WidgetService::OnGlobetrotterWidgetClicked);
        context->OnTimerZero.Add(this, &WidgetService::Load);
        _globetrotterWidget->Get<IContextDependant<GlobetrotterWidgetContext>>()->SetContext(context);
    }
}

Task<> WidgetService::OnGlobetrotterWidgetClicked() {
    const auto race = co_await Races()->GetGlobetrotterEvent();
    if (!race) {
        co_return;
    }
    if (!race->IsStartedByUser) {
        co_await Races()->StartGlobetrotterEvent(race->EventId);
    }
    // At app start the board may be welcoming the player; the race waits its turn.
    co_await Wait::Until(this, [] { return !Services::Get<IPopupManager>()->IsAnyPopupActive(); });
    // Asked after the wait, since the race may run out while another popup is open.
    if (race->IsActive()) {
        const auto standings = std::make_shared<GlobetrotterPopupContext>(race, Races()->GetRewards());
        // The player may have joined, or moved up, while it was open.
        standings->OnClosed.Add(this, [this] { Load(); });
        Services::Get<IPopupManager>()->Show(standings, false);
    } else {
        OnGlobetrotterFinished(*race);
    }
}

void WidgetService::OnGlobetrotterFinished(const IxCoExplorerEvent& race) {
    const int placement = race.GetPlacementIndex();
    const auto prize = PrizeFor(placement);
    const auto result = std::make_shared<GlobetrotterFinishedPopupContext>(FinalRow(race, placement), prize, placement);
    // The race is only a reference here and may be gone when the popup closes, so the handler
    // keeps copies of its id and of the prize pointer.
    result->OnClosed.Add(this, [this, prize, eventId = race.EventId] {
        if (prize) {
            Services::Get<IRewardService>()->ProcessReward(prize, true, true);
        }
        // Comes after the prize is handed over and before the reload, which asks for the race to
        // show next.
        Races()->DeleteEvent(eventId);
        Load();
    });
    Services::Get<IPopupManager>()->Show(result, false);
}

} // namespace kelmora
