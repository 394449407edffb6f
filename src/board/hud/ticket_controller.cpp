/*
 * Runs the clock that hands out tickets over time, and keeps the ticket bar, the countdown and the
 * out-of-tickets bubble in step with it. Once a second, `Tick` lets the generation system add what
 * is due, saves a changed count and redraws. Changes of the saved stats reach the system's state
 * through `UpdateState`. While won tickets fly, the bar moves with each one that lands and the
 * redraw leaves it alone. `Initialize` starts all this, and `CleanUp` ends the ticking and the
 * subscriptions.
 */
#include "board/hud/ticket_controller.hpp"

#include "board/service/saved_stats.hpp"
#include "engine/text/text.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/time/unix_time.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/store/store_entry_point.hpp"
#include "ui/controls/ticket_progress_bar.hpp"
#include "ui/pictures/speech_bubble_show_animation.hpp"

namespace kelmora {

namespace {

constexpr double TICK_SECONDS = 1;
constexpr int TRIAL_SECONDS = 10;

/// "29:59", and in the last minute "59s".
std::string CountdownText(int seconds) {
    constexpr int MINUTE = UnixTime::MinutesInSeconds(1);
    // 125 seconds give "02:05", 60 give "01:00" and 59 give "59s".
    return seconds >= MINUTE ? fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE)
                             : fmt::format("{}s", seconds);
}

} // namespace

void TicketController::Initialize() {
    // Lets `Initialize` be called again; otherwise the handlers would be added a second time.
    CleanUp();
    // The saved start of the period is restored, so the countdown carries on instead of beginning
    // afresh.
    InitializeTicketGeneration(SavedStats::Value(StatsType::TicketsTimerStarted));
    Services::Get<IProgressionService>()->StatsChanged.Add(this, &TicketController::OnStatsChanged);
    const auto rewards = Services::Get<IRewardService>();
    rewards->SingleTicketReachedTarget.Add(this,
                                           [this](int count, int max) { _progressBar->UpdateTickets(count, max); });
    rewards->OnRewardAnimationStarted.Add(this, &TicketController::RewardAnimationStarted);
    rewards->OnRewardAnimationEnded.Add(this, &TicketController::RewardAnimationFinished);
    // Comes before the first tick, so that below the maximum a start time of 0 has already been
    // replaced by the present.
    UpdateState();
    _hasFocus = true;
    Tick();
    _ticking = CallRepeating(TICK_SECONDS, TICK_SECONDS, [this] { Tick(); });
}

void TicketController::CleanUp() {
    _ticking.Cancel();
    _areTicketsFlying = false;
    // A service that isn't there is skipped, so clean-up doesn't depend on either of them.
    if (const auto progression = Services::Get<IProgressionService>()) {
        progression->StatsChanged.RemoveAll(this);
    }
    if (const auto rewards = Services::Get<IRewardService>()) {
        rewards->SingleTicketReachedTarget.RemoveAll(this);
        rewards->OnRewardAnimationStarted.RemoveAll(this);
        rewards->OnRewardAnimationEnded.RemoveAll(this);
    }
}

void TicketController::SetStoreEntryPointContext(StoreEntryPointContext context) {
    context.EntryPointType = StoreEntryPointType::OutOfTicketsToolTip;
    // The opener's handler is copied into the lambda before the assignment replaces it. The
    // wrapper closes the bubble on a press even when no handler was given.
    context.OnStoreButtonPressed = [openStore = context.OnStoreButtonPressed,
                                    bubble = _outOfTicketsTooltip](auto type) {
        if (openStore) {
            openStore(type);
        }
        bubble->SetActive(false);
    };
    _storeEntryPoint->SetContext(std::move(context));
}

// Of the methods here, only this one opens the bubble; `UpdateVisuals` merely closes it once there
// are tickets. The test of `ActiveSelf` keeps the animation from starting again while the bubble
// is up.
void TicketController::UpdateOutOfTicketsVisuals() {
    if (_system.State.Current > 0) {
        _outOfTicketsTooltip->SetActive(false);
    } else if (!_outOfTicketsTooltip->ActiveSelf()) {
        _outOfTicketsTooltip->SetActive(true);
        _outOfTicketsTooltipAnimation->Show();
    }
}

void TicketController::SetTimerToTenSeonds() {
    // Backdates the period so that ten seconds of it remain: if a cycle lasted 1800 seconds, it
    // would have begun 1790 seconds ago.
    InitializeTicketGeneration(UnixTime::Seconds() - Constants::DurationTravelTicketRegenerationCycle + TRIAL_SECONDS);
}

void TicketController::InitializeTicketGeneration(int periodStart) {
    _system.Initialize({
        .Current = SavedStats::Value(StatsType::Tickets),
        .Max = SavedStats::Value(StatsType::MaxTickets),
        .GenerationAmount = Constants::TicketRegenerationAmount,
        .GenerationInterval = Constants::DurationTravelTicketRegenerationCycle,
        .LastGenerationTimestamp = periodStart,
    });
}

void TicketController::Tick() {
    if (!_hasFocus) {
        return;
    }
    // A reference, so it shows what the system's tick changes. The old count has to be copied out
    // beforehand for the comparison.
    const TicketGenerationState& clock = _system.State;
    const int ticketsBefore = clock.Current;
    _system.Tick();
    if (clock.Current != ticketsBefore) {
        // Count and start time are stored before the one `Save`, so that the saved count goes with
        // the period it belongs to.
        SavedStats::Record()->Set(StatsType::Tickets, clock.Current);
        SavedStats::Set(StatsType::TicketsTimerStarted, clock.LastGenerationTimestamp);
        Services::Get<IProgressionService>()->Save();
        Logger().Info("{} Tick: Added tickets!", LogChannel::Progression);
        if (clock.IsAtMax()) {
            Logger().Info("{} Tick: Just reached max!", LogChannel::Progression);
        }
    }
    UpdateVisuals();
}

void TicketController::OnStatsChanged(StatsChangeInfo info) {
    // Changes of `TicketsTimerStarted` are passed over, so the write in `UpdateState` can't set
    // off another update.
    if (info.Type == StatsType::Tickets || info.Type == StatsType::MaxTickets) {
        UpdateStateAndVisuals();
    }
}

void TicketController::RewardAnimationStarted(RewardType type) {
    if (type == RewardType::Tickets) {
        _areTicketsFlying = true;
    }
}

void TicketController::RewardAnimationFinished(RewardType type) {
    if (type == RewardType::Tickets) {
        _areTicketsFlying = false;
        // The landing tickets have moved the bar without updating these counts. Forgetting them
        // forces a redraw with the real numbers, even if those equal the last ones drawn.
        _shownCounts.reset();
        UpdateStateAndVisuals();
    }
}

void TicketController::UpdateStateAndVisuals() {
    UpdateState();
    UpdateVisuals();
}

void TicketController::UpdateState() {
    TicketGenerationState& clock = _system.State;
    clock.Current = SavedStats::Value(StatsType::Tickets);
    clock.Max = SavedStats::Value(StatsType::MaxTickets);
    // A start time of 0 means that no period has begun. One begins now if tickets are missing,
    // while at the maximum the time is left as it is.
    if (!clock.IsAtMax() && clock.LastGenerationTimestamp == 0) {
        clock.LastGenerationTimestamp = UnixTime::Seconds();
        SavedStats::Set(StatsType::TicketsTimerStarted, clock.LastGenerationTimestamp);
        Logger().Info("{} Timer set to {}", LogChannel::Progression, clock.LastGenerationTimestamp);
    }
}

void TicketController::UpdateVisuals() {
    const TicketGenerationState& clock = _system.State;
    const std::pair counts(clock.Current, clock.Max);
    // This runs every second, so the bar is only touched when the counts differ from those last
    // drawn.
    if (!_areTicketsFlying && _shownCounts != counts) {
        _shownCounts = counts;
        _progressBar->UpdateTickets(clock.Current, clock.Max);
    }
    if (clock.Current > 0) {
        _outOfTicketsTooltip->SetActive(false);
    }
    _outOfTicketsAmount->SetText(fmt::format("{}/{}", clock.Current, clock.Max));
    UpdateTimerVisuals();
}

void TicketController::UpdateTimerVisuals() {
    const int secondsLeft = _system.State.TimeLeft();
    // No time left doesn't by itself mean full: below the maximum the text reads "0s" until the
    // tickets are added.
    if (secondsLeft == 0 && _system.State.IsAtMax()) {
        _infoText->SetText("Tickets full");
        _outOfTicketsTimer->SetText("");
        return;
    }
    const std::string countdown = CountdownText(secondsLeft);
    _infoText->SetText(fmt::format("{} Tickets in {}", Constants::TicketRegenerationAmount, countdown));
    _outOfTicketsTimer->SetText(countdown);
}

} // namespace kelmora
