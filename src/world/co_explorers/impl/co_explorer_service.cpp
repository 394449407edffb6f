/*
 * Stands between the backend's co-explorer calls and the event storage. Fetches pass a throttle
 * and write what the backend told to storage, from where the stored event and the members are read
 * later. Travel points go the other way: a gain is first added to the stored day, then all pending
 * days are sent, and what was confirmed is taken off again. The member list is completed on each
 * read with the player, fake players, pictures and results, and none of that is stored.
 */
#include "world/co_explorers/impl/co_explorer_service.hpp"

#include "backend/api/co_explorers_api.hpp"
#include "engine/time/calendar.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "frame/time/unix_time.hpp"
#include "player/user/ix_user_service.hpp"
#include "world/co_explorers/co_explorer_avatars.hpp"

namespace kelmora {
namespace {

using Members = std::vector<IxCoExplorerGroupMember>;

constexpr int FETCH_TIMEOUT = 60;
constexpr std::chrono::milliseconds SEND_EVENT_TIMEOUT{60000};

/// An answer that can't be read, such as a hotel network's sign-in page, counts as a failed request.
template <class T>
Task<T> NoneIfUnreadable(Task<T> request) {
    // Only a JsonError is caught; other exceptions still reach the caller.
    try {
        co_return co_await request;
    } catch (const JsonError& error) {
        Logger().Error("#Networking# The answer about the co-explorers can't be read.", error);
        co_return T{};
    }
}

/// False when the latest fetch began too short a while ago; otherwise notes that one begins now.
bool TryBeginFetch(int& latestFetchTime) {
    const int now = UnixTime::Seconds();
    if (latestFetchTime != 0 && now - latestFetchTime < FETCH_TIMEOUT) {
        return false;
    }
    // Noted before the request, so a failed fetch holds back the next one too: after one at second
    // 1000, a call at 1059 is refused and one at 1060 goes out.
    latestFetchTime = now;
    return true;
}

// The avatar is left out, since GetCoExplorers sets it for whichever member is the player, also
// one that came from storage.
void AddOwnMember(Members& members, const IxUserProfile& profile) {
    if (std::ranges::none_of(members, &IxCoExplorerGroupMember::IsSelf)) {
        members.insert(members.begin(), {{.IsSelf = true, .UserId = profile.UserId, .ScreenName = profile.ScreenName}});
    }
}

/// Goes round the fake players as often as it takes. One who comes again is given an id of their own later.
void PadWithFakePlayers(Members& members) {
    if (std::ssize(members) >= Constants::Quiz::COEXPLORERS_COUNT) {
        return;
    }
    const auto fakes = Services::Get<IIxUserService>()->GetFakeUsers();
    // Without fake players the loop ends before the modulo, which would divide by zero. With 8 of
    // them, i = 8 comes back to the first, who then gets an empty id.
    for (size_t i = 0; !fakes.empty() && std::ssize(members) < Constants::Quiz::COEXPLORERS_COUNT; ++i) {
        const IxUserProfile& fake = *fakes[i % fakes.size()];
        const bool isRepeat = i >= fakes.size();
        members.push_back(
            {{.UserId = isRepeat ? "" : fake.UserId, .ScreenName = fake.ScreenName, .Avatar = fake.Avatar}});
    }
}

std::vector<bool> ValidateLatestQuizResults(std::vector<bool> results) {
    while (std::ssize(results) < Constants::Quiz::TOURIST_CLASH_QUIZ_COUNT) {
        results.push_back(Random::Range(0, 2) == 1);
    }
    results.resize(Constants::Quiz::TOURIST_CLASH_QUIZ_COUNT);
    return results;
}

} // namespace

Task<std::shared_ptr<IxCoExplorer>> CoExplorerService::GetCurrentExplorerGroup() {
    if (!TryBeginFetch(_latestGroupFetchTime)) {
        co_return nullptr;
    }
    const auto group = co_await NoneIfUnreadable(Services::Get<IVantoroApi>()->CoExplorers().GetCurrentExplorerGroup());
    if (!group) {
        co_return nullptr;
    }
    // An empty list is not saved, so that it can't wipe the members of an earlier answer.
    if (!group->CoExplorers.empty()) {
        co_await _storage->SaveCoExplorers(group->CoExplorers);
    }
    const auto race =
        std::ranges::find(group->Events, CoExplorerEventType::WeeklyGlobeTrotter, &IxCoExplorerEvent::EventType);
    if (race != group->Events.end()) {
        race->LastServerSync = UnixTime::Seconds();
        // Progress only, so that the mark that StartEvent set in the stored copy isn't overwritten
        // by the answer.
        co_await _storage->SaveEvent(*race, /*progressOnly=*/true);
    }
    co_return group;
}

Task<GetExplorerEventResult> CoExplorerService::FetchEvent(std::string id, CoExplorerEventType eventType) {
    if (!TryBeginFetch(_latestEventFetchTime)) {
        // Neither an event nor expired: a throttled call must not look like the end of the event.
        co_return {};
    }
    const GetExplorerEventResult result =
        co_await NoneIfUnreadable(Services::Get<IVantoroApi>()->CoExplorers().GetExplorerEvent(id));
    if (result.Event) {
        result.Event->LastServerSync = UnixTime::Seconds();
        co_await _storage->SaveEvent(*result.Event, /*progressOnly=*/true);
    }
    if (result.IsExpired) {
        DeleteEvent(id, eventType);
        co_return {.IsExpired = true};
    }
    co_return result;
}

Task<> CoExplorerService::StartEvent(std::string id, CoExplorerEventType eventType) {
    return _storage->MarkStarted(std::move(id), eventType);
}

void CoExplorerService::DeleteEvent(const std::string& id, CoExplorerEventType eventType) {
    _storage->DeleteEvent(id, eventType);
}

Task<> CoExplorerService::SendProgressActivity(int coins) {
    const IxCoExplorerIncrement today{.UtcDate = FormatUtc(Time::UtcNow(), "%Y-%m-%d"), .TravelPoints = coins};
    const auto pending = co_await _storage->AddProgressActivity(today);
    const UtcTime now = Time::UtcNow();
    // The absolute gap keeps a clock that was set back from blocking: an hour back counts as 3600
    // seconds, well over the 60.
    const bool isTooSoon = _lastEventSync && std::chrono::abs(now - *_lastEventSync) < SEND_EVENT_TIMEOUT;
    if (!pending || isTooSoon) {
        co_return;
    }
    _lastEventSync = now;
    // Stops a request that is still under way, as the new one carries all pending days, the old
    // one's included. Were both confirmed, the same points would be taken off twice.
    std::exchange(_sendEventToken, std::stop_source()).request_stop();

    const auto api = Services::Get<IVantoroApi>();
    if (co_await api->CoExplorers().IncrementExplorerProgress(*pending, _sendEventToken.get_token())) {
        // Passes on what was sent, not what is pending now, so that points gained during the
        // request stay for the next one.
        co_await _storage->ClearProgressActivity(*pending);
    }
}

Task<Increments> CoExplorerService::GetProgressActivity(EventPtr coExplorerEvent) {
    return _storage->GetProgressActivity(std::move(coExplorerEvent));
}

// A started race with an unclaimed reward goes before the running one, and the earliest start
// wins: of two such races starting at 100 and 700, the first is given. One without a start time
// sorts before both, as an empty optional is less than any value.
Task<EventPtr> CoExplorerService::GetMostRelevantStoredEvent(CoExplorerEventType eventType) {
    const std::vector<EventPtr> events = co_await _storage->GetAllEventsByType(eventType);
    EventPtr oldestUnclaimed;
    for (const EventPtr& event : events) {
        const bool isUnclaimed = event->IsStartedByUser && !event->IsRewardClaimed;
        if (isUnclaimed && (!oldestUnclaimed || event->StartTime < oldestUnclaimed->StartTime)) {
            oldestUnclaimed = event;
        }
    }
    if (oldestUnclaimed) {
        co_return oldestUnclaimed;
    }
    const auto active = std::ranges::find_if(events, &IxCoExplorerEvent::IsActive);
    co_return active == events.end() ? nullptr : *active;
}

Task<Members> CoExplorerService::GetCoExplorers() {
    Members members = co_await _storage->GetCoExplorers();
    const auto profile = Services::Get<IIxUserService>()->Get();
    const IxUserProfile self = profile ? *profile : IxUserProfile();
    AddOwnMember(members, self);
    PadWithFakePlayers(members);

    for (IxCoExplorerGroupMember& member : members) {
        if (member.IsSelf) {
            member.Avatar = self.Avatar;
        }
        // The list no longer changes size here, so the pointer holds while the task is suspended.
        co_await LoadAvatarOf(&member);
        member.LatestQuizResults = ValidateLatestQuizResults(member.LatestQuizResults);
        if (member.UserId.empty()) {
            member.UserId = Random::NewGuid();
        }
    }
    co_return members;
}

} // namespace kelmora
