/*
 * Keeps the co-explorers' data as JSON in the persistent data folder: one file for all pending
 * days, one per race named by its id, and one for the members. The free functions read and write
 * without a lock, and the EventStorage methods for events and days take the turn before they call
 * them. A helper that took the turn itself would wait for the one its caller holds. File system
 * errors end here as a log line, with an empty result where one is due.
 */
#include "world/co_explorers/impl/event_storage.hpp"

#include "engine/math/math.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

using namespace StorageStreamerExtensions;

Files::Path BasePath() {
    return Files::PersistentDataFolder() / "events";
}

Files::Path GlobetrotterPath() {
    return BasePath() / "globetrotter";
}

Files::Path IncrementEventsPath() {
    return BasePath() / "increment-events.json";
}

Files::Path CoExplorersPath() {
    return BasePath() / "co-explorers.json";
}

/// `wanted` is what the error says could not be had.
std::optional<Files::Path> FolderOf(CoExplorerEventType eventType, std::string_view wanted) {
    if (eventType == CoExplorerEventType::WeeklyGlobeTrotter) {
        return GlobetrotterPath();
    }
    if (eventType == CoExplorerEventType::Unknown || eventType == CoExplorerEventType::QuizMaster) {
        Logger().Error("Failed to get coexplorer event {}: unsupported event type.", wanted);
    }
    return std::nullopt;
}

std::optional<Files::Path> GetPathForEventFolder(CoExplorerEventType eventType) {
    return FolderOf(eventType, "folder");
}

std::optional<Files::Path> GetPathForEvent(const std::string& eventId, CoExplorerEventType eventType) {
    // An empty id gives no path, as it would name a file called just ".json". It is tested first,
    // so it logs nothing about the type.
    const auto folder = eventId.empty() ? std::nullopt : FolderOf(eventType, "path");
    return folder ? Files::CheckedChild(*folder, eventId + ".json") : std::nullopt;
}

/// A missing, empty or damaged file holds the default of `T`. A file that can't be read at all fails the task, so that
/// nobody writes over it.
template <class T>
Task<T> Read(Files::Path path) {
    const std::string text = co_await ReadFile(path);
    try {
        // Read as an optional, so that a file that holds only the JSON word null gives the default
        // as well.
        co_return IsBlank(text) ? T{} : Json::Read<std::optional<T>>(text).value_or(T{});
    } catch (const JsonError& error) {
        Logger().Error(fmt::format("The file {} is damaged.", path.filename().string()), error);
        co_return T{};
    }
}

/// Logs the task's failure, and gives the default of `T` in its place.
template <class T>
Task<T> Logging(Task<T> task) {
    try {
        // Only file system errors are turned into a default; other exceptions go through to the
        // caller.
        co_return co_await task;
    } catch (const std::system_error& error) {
        Logger().Error(error);
        co_return T();
    }
}

Task<std::vector<EventPtr>> ReadEvents(CoExplorerEventType eventType) {
    std::vector<EventPtr> events;
    if (const auto folder = GetPathForEventFolder(eventType)) {
        for (const Files::Path& file : Files::List(*folder)) {
            // A race that can't be read, or is damaged, comes back as null and is left out, so
            // that it doesn't hide the others.
            if (auto event = co_await Logging(Read<EventPtr>(file))) {
                events.push_back(std::move(event));
            }
        }
    }
    co_return events;
}

Task<> WriteEvent(IxCoExplorerEvent event) {
    if (const auto path = GetPathForEvent(event.EventId, event.EventType)) {
        co_await Logging(WriteFile(*path, Json::Write(event)));
    }
}

// Reads without Logging on purpose: when the read throws, the write below is not reached, and the
// stored days aren't replaced by today's alone. A gain of 20 on a day that holds 30 makes 50 in
// the same entry.
Task<std::optional<Increments>> AddToDay(IxCoExplorerIncrement increment) {
    Increments days = co_await Read<Increments>(IncrementEventsPath());
    const auto day = std::ranges::find(days, increment.UtcDate, &IxCoExplorerIncrement::UtcDate);
    if (day == days.end()) {
        days.push_back(increment);
    } else {
        day->TravelPoints = SaturatingAdd(day->TravelPoints, increment.TravelPoints);
        day->CorrectAnswers = SaturatingAdd(day->CorrectAnswers, increment.CorrectAnswers);
    }
    co_await WriteFile(IncrementEventsPath(), Json::Write(days));
    co_return days;
}

// Subtracts in 64 bits, where two ints can't overflow, and clamps the result. It may fall below
// zero: 30 less 50 is -20.
int Less(int amount, int taken) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{amount} - taken, INT32_MIN, INT32_MAX));
}

// Subtracts rather than clears, because a day can grow while its points are being sent: with 30
// sent and 10 gained meanwhile, 40 - 30 leaves 10 pending. A confirmed day that is no longer
// stored is passed over.
Task<> SubtractFromDays(Increments sent) {
    Increments days = co_await Read<Increments>(IncrementEventsPath());
    for (const IxCoExplorerIncrement& confirmed : sent) {
        const auto day = std::ranges::find(days, confirmed.UtcDate, &IxCoExplorerIncrement::UtcDate);
        if (day != days.end()) {
            day->TravelPoints = Less(day->TravelPoints, confirmed.TravelPoints);
            day->CorrectAnswers = Less(day->CorrectAnswers, confirmed.CorrectAnswers);
        }
    }
    // Both scores must be used up. A day with 0 travel points and 2 correct answers stays.
    std::erase_if(days, [](const auto& day) { return day.TravelPoints <= 0 && day.CorrectAnswers <= 0; });
    co_await WriteFile(IncrementEventsPath(), Json::Write(days));
}

// Once confirmed, the points are no longer among the pending days; adding them here keeps them in
// the player's standing until a fetch brings new standings.
Task<> AddToStandings(Increments sent) {
    for (const EventPtr& event : co_await ReadEvents(CoExplorerEventType::WeeklyGlobeTrotter)) {
        const auto self = std::ranges::find_if(event->Progress, &IxCoExplorerEventMember::IsSelf);
        // Tests for a missing score, not for zero: a player who stands at 0 still gets the points.
        if (self == event->Progress.end() || !self->TravelPoints) {
            continue;
        }
        for (const IxCoExplorerIncrement& day : sent) {
            if (day.IsDateWithin(*event)) {
                self->TravelPoints = SaturatingAdd(*self->TravelPoints, day.TravelPoints);
            }
        }
        co_await WriteEvent(*event);
    }
}

} // namespace

EventStorage::EventStorage() {
    // Makes the parent folder too, which the files of the days and the members need.
    std::filesystem::create_directories(GlobetrotterPath());
}

Task<Increments> EventStorage::GetProgressActivity(EventPtr coExplorerEvent) {
    const auto permit = co_await _turn.Acquire();
    Increments days = co_await Logging(Read<Increments>(IncrementEventsPath()));
    if (coExplorerEvent) {
        std::erase_if(days, [&](const auto& day) { return !day.IsDateWithin(*coExplorerEvent); });
    }
    co_return days;
}

Task<std::optional<Increments>> EventStorage::AddProgressActivity(IxCoExplorerIncrement newEvent) {
    // The permit is held until the coroutine ends, across each wait. Otherwise two gains could
    // read the same days, and the later write would lose the earlier gain.
    const auto permit = co_await _turn.Acquire();
    co_return co_await Logging(AddToDay(std::move(newEvent)));
}

Task<> EventStorage::ClearProgressActivity(Increments sentEvents) {
    const auto permit = co_await _turn.Acquire();
    try {
        // The days come first: if this throws, the standings are left alone, and the points don't
        // count in both places.
        co_await SubtractFromDays(sentEvents);
        co_await AddToStandings(sentEvents);
    } catch (const std::system_error& error) {
        Logger().Error("Something went wrong while clearing events", error);
    }
}

Task<> EventStorage::SaveEvent(IxCoExplorerEvent coExplorerEvent, bool progressOnly) {
    const auto path = GetPathForEvent(coExplorerEvent.EventId, coExplorerEvent.EventType);
    if (!path) {
        co_return;
    }
    const auto permit = co_await _turn.Acquire();
    // The stored copy takes the new standings and is written back with its other fields kept.
    // Without `progressOnly`, or with nothing stored, the event is written whole.
    if (const EventPtr stored = progressOnly ? co_await Logging(Read<EventPtr>(*path)) : nullptr) {
        stored->Progress = std::move(coExplorerEvent.Progress);
        coExplorerEvent = *stored;
    }
    co_await Logging(WriteFile(*path, Json::Write(coExplorerEvent)));
}

Task<> EventStorage::MarkStarted(std::string eventId, CoExplorerEventType eventType) {
    const auto path = GetPathForEvent(eventId, eventType);
    if (!path) {
        co_return;
    }
    const auto permit = co_await _turn.Acquire();
    // Reading and writing share one turn, so that a deletion can't fall between them and have its
    // event written back.
    if (const EventPtr stored = co_await Logging(Read<EventPtr>(*path))) {
        stored->IsStartedByUser = true;
        co_await WriteEvent(*stored);
    }
}

void EventStorage::DeleteEvent(const std::string& eventId, CoExplorerEventType eventType) {
    if (const auto path = GetPathForEvent(eventId, eventType)) {
        DeleteInTurn(*path);
    }
}

// DeleteEvent doesn't wait for this task, so the task owns its path: the caller's may be gone when
// the turn comes.
Task<> EventStorage::DeleteInTurn(Files::Path path) {
    const auto permit = co_await _turn.Acquire();
    co_await Logging(DeleteFile(std::move(path)));
}

Task<EventPtr> EventStorage::GetEvent(std::string eventId, CoExplorerEventType eventType) {
    const auto path = GetPathForEvent(eventId, eventType);
    if (!path) {
        co_return nullptr;
    }
    const auto permit = co_await _turn.Acquire();
    co_return co_await Logging(Read<EventPtr>(*path));
}

Task<std::vector<EventPtr>> EventStorage::GetAllEventsByType(CoExplorerEventType eventType) {
    const auto permit = co_await _turn.Acquire();
    co_return co_await ReadEvents(eventType);
}

Task<> EventStorage::SaveCoExplorers(std::vector<IxCoExplorerGroupMember> members) {
    // Takes no turn, since the list is written whole, with no earlier read that could go stale.
    // The text is made before this returns, so the task doesn't depend on `members`.
    return Logging(WriteFile(CoExplorersPath(), Json::Write(members)));
}

Task<std::vector<IxCoExplorerGroupMember>> EventStorage::GetCoExplorers() {
    return Logging(Read<std::vector<IxCoExplorerGroupMember>>(CoExplorersPath()));
}

} // namespace kelmora
