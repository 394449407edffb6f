/*
 * Picks the one race to show from the stored events and the backend's group, prepares it for
 * display, and reports gained coins as progress. A request passes through ChooseRace and then
 * Decorate, which adds the player's pending points, sorts the members and loads their avatars. The
 * coin side is separate: Initialise subscribes to the stats and notes the starting balance,
 * against which OnStatsChanged measures each change of the coins.
 */
#include "world/globetrotter/impl/globetrotter_service.hpp"

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "world/co_explorers/co_explorer_avatars.hpp"
#include "world/co_explorers/co_explorer_service.hpp"

namespace kelmora {
namespace {

using Race = std::shared_ptr<IxCoExplorerEvent>;

constexpr CoExplorerEventType RACE_TYPE = CoExplorerEventType::WeeklyGlobeTrotter;

ServiceRef<ICoExplorerService> CoExplorers() {
    return Services::Get<ICoExplorerService>();
}

Race RaceOf(const std::shared_ptr<IxCoExplorer>& group) {
    if (!group) {
        return nullptr;
    }
    const auto race = std::ranges::find(group->Events, RACE_TYPE, &IxCoExplorerEvent::EventType);
    // Hands out a copy, so that decorating the race leaves the group's own events as they were.
    return race == group->Events.end() ? nullptr : std::make_shared<IxCoExplorerEvent>(*race);
}

Task<Race> ChooseRace() {
    const Race stored = co_await CoExplorers()->GetMostRelevantStoredEvent(RACE_TYPE);
    const Race server = RaceOf(co_await CoExplorers()->GetCurrentExplorerGroup());
    if (!stored) {
        co_return server;
    }
    // The same race on both sides: the stored event is kept, with the standings taken from the
    // server.
    if (server && server->EventId == stored->EventId) {
        stored->Progress = server->Progress;
        co_return stored;
    }
    // A stored race that still runs, or whose final standings have been synced, goes before a
    // different race of the server.
    if (stored->IsActive() || stored->HasSyncedSinceFinished()) {
        co_return stored;
    }

    // It has ended, and its final standings are not known yet.
    const auto [isExpired, fetched] = co_await CoExplorers()->FetchEvent(stored->EventId, stored->EventType);
    if (fetched) {
        co_return fetched;
    }
    // An expired race is given up and the storage asked again; after any other failed fetch the
    // stored standings have to do.
    co_return isExpired ? co_await CoExplorers()->GetMostRelevantStoredEvent(RACE_TYPE) : stored;
}

void DecorateSelf(IxCoExplorerEventMember& self, const std::vector<IxCoExplorerIncrement>& pending) {
    // A player at 100 with pending days of 20 and 30 shows 150. Without points in the standings,
    // the pending ones are left out too.
    if (self.TravelPoints) {
        for (const IxCoExplorerIncrement& day : pending) {
            self.TravelPoints = SaturatingAdd(*self.TravelPoints, day.TravelPoints);
        }
    }
    if (const auto profile = Services::Get<IIxUserService>()->Get()) {
        self.Avatar = profile->Avatar;
    }
    self.ScreenName = "You";
}

Task<Race> Decorate(Race race) {
    if (!race) {
        co_return nullptr;
    }
    const auto pending = co_await CoExplorers()->GetProgressActivity(race);
    const auto self = std::ranges::find_if(race->Progress, &IxCoExplorerEventMember::IsSelf);
    if (self != race->Progress.end()) {
        DecorateSelf(*self, pending);
    }
    // Has to follow DecorateSelf, since pending points can lift the player: 100 and 50 more pass a
    // rival at 120.
    std::ranges::stable_sort(race->Progress, std::greater(), &IxCoExplorerEventMember::TravelPoints);
    for (IxCoExplorerEventMember& member : race->Progress) {
        co_await LoadAvatarOf(&member);
    }
    co_return race;
}

} // namespace

GlobetrotterService::GlobetrotterService()
    : _rewards{
          RewardBundle::Create({.Coins = 200000, .Tickets = 100}),
          RewardBundle::Create({.Coins = 100000, .Tickets = 75}),
          RewardBundle::Create({.Coins = 50000, .Tickets = 50}),
      } {}

void GlobetrotterService::Initialise() {
    const auto progression = Services::Get<IProgressionService>();
    progression->StatsChanged.Add(this, &GlobetrotterService::OnStatsChanged);
    // Without this starting value, the first change would count the whole balance as a gain: going
    // from 5000 to 5100 would report 5100 instead of 100.
    _lastCoins = progression->Get()->Value(StatsType::Coins);
}

void GlobetrotterService::OnStatsChanged(StatsChangeInfo change) {
    if (change.Type != StatsType::Coins) {
        return;
    }
    // The last value moves on a loss as well, so 500, 300, 350 reports a gain of 50. The
    // subtraction is done in 64 bits, as the difference of two ints may not fit an int.
    const int64_t gain = int64_t{change.Value} - std::exchange(_lastCoins, change.Value);
    if (gain > 0) {
        CoExplorers()->SendProgressActivity(static_cast<int>(std::min<int64_t>(gain, INT32_MAX)));
    }
}

Task<Race> GlobetrotterService::GetGlobetrotterEvent() {
    co_return co_await Decorate(co_await ChooseRace());
}

Task<> GlobetrotterService::StartGlobetrotterEvent(std::string eventId) {
    return CoExplorers()->StartEvent(std::move(eventId), RACE_TYPE);
}

void GlobetrotterService::DeleteEvent(const std::string& id) {
    CoExplorers()->DeleteEvent(id, RACE_TYPE);
}

} // namespace kelmora
