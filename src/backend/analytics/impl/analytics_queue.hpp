#pragma once

#include "backend/analytics/analytics_event.hpp"

#include <deque>
#include <mutex>

namespace kelmora {

/// The events that the backend has not accepted yet, oldest first, and the file that mirrors them, a line each.
///
/// The queue changes at once and never waits for the disk. The file follows in a step of its own, which brings it up
/// to date with all changes so far, so those steps may run on any thread and in any order. Whenever the two may differ
/// in more than the newest events, the file is written anew from the queue.
class AnalyticsQueue {
public:
    struct Batch {
        std::vector<AnalyticsEvent> Events;
        /// Tells which events these were, however the queue changes meanwhile.
        int64_t End = 0;
    };

    /// Puts the file's events ahead of any that were added. Throws when there is no file and none can be made.
    void LoadEventsFromDisk(std::filesystem::path file);

    /// Gives the number of events now queued.
    size_t Add(AnalyticsEvent analyticsEvent);
    Batch Oldest(size_t count) const;
    void RemoveOldest(size_t count);
    /// Removes those of its events that are still queued.
    void Remove(const Batch& batch);

    /// These two differ only in how they log a failure, after which the next call tries again. Before the load they do
    /// nothing.
    void SaveEventsToDisk() { UpdateFile("#Analytics# Failed to save event to disk."); }
    void RemoveEventRowsFromDisk() { UpdateFile("#Analytics# Failed to remove event rows from disk."); }

private:
    using EventList = std::deque<std::shared_ptr<const AnalyticsEvent>>;

    /// Events are numbered in the order of the queue; this is the first one's number and the one after the last.
    struct Range {
        int64_t Begin = 0;
        int64_t End = 0;
    };

    EventList ReadFile(bool& isIntact) const;
    void UpdateFile(std::string_view failureMessage);
    void RemoveUpTo(int64_t end);

    mutable std::mutex _queueLock;
    EventList _events;
    int64_t _firstNumber = 0;

    /// Guards the file and the two below. Taken before the queue's lock.
    std::mutex _fileLock;
    std::filesystem::path _analyticsFilePath;
    /// None when the file may hold something else.
    std::optional<Range> _eventsOnDisk;
};

} // namespace kelmora
