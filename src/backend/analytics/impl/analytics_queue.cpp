/*
 * Holds the queued events in memory and brings the file in line with them in separate steps. An
 * event's number is _firstNumber plus its index, and each removal from the front raises
 * _firstNumber, so later adds and removals leave the numbers of the other events as they were.
 * UpdateFile compares the numbers on disk with those in the queue to choose between appending,
 * rewriting and leaving the file alone. It holds the file lock throughout, but the queue lock just
 * while it copies pointers.
 */
#include "backend/analytics/impl/analytics_queue.hpp"

#include "engine/files/files.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The order matters: is_empty throws for a file that does not exist.
bool IsEmptyOrMissing(const std::filesystem::path& file) {
    return !std::filesystem::exists(file) || std::filesystem::is_empty(file);
}

} // namespace

void AnalyticsQueue::LoadEventsFromDisk(std::filesystem::path file) {
    const std::scoped_lock fileLock(_fileLock);
    _analyticsFilePath = std::move(file);
    EventList loaded;
    bool isIntact = true;
    if (std::filesystem::exists(_analyticsFilePath)) {
        loaded = ReadFile(isIntact);
        Logger().Info("{} Loaded {} analytics event from disk.", LogChannel::Analytics, loaded.size());
    } else {
        Files::Append(_analyticsFilePath, "");
    }

    const std::scoped_lock queueLock(_queueLock);
    _events.insert(_events.begin(), loaded.begin(), loaded.end());
    // Events added before the load stay outside this range, so the next update appends them: with
    // 3 loaded, 2 added and _firstNumber 0, the disk has 0 to 3 and the queue 0 to 5.
    _eventsOnDisk = isIntact ? std::optional(Range{_firstNumber, _firstNumber + std::ssize(loaded)}) : std::nullopt;
}

AnalyticsQueue::EventList AnalyticsQueue::ReadFile(bool& isIntact) const {
    std::string text;
    try {
        text = Files::ReadText(_analyticsFilePath).value_or("");
    } catch (const std::exception& error) {
        Logger().Error("#Analytics# Failed to load events from disk.", error);
        isIntact = false;
    }

    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    } else {
        // The next line would be joined to this one.
        isIntact = false;
    }

    EventList events;
    for (const std::string_view line : lines) {
        // A bad line costs only its own event. Clearing isIntact makes the next update rewrite the
        // file without that line.
        try {
            events.push_back(std::make_shared<const AnalyticsEvent>(Json::Read<AnalyticsEvent>(line)));
        } catch (const JsonError& error) {
            Logger().Error("#Analytics# Failed to deserialize event:", error);
            isIntact = false;
        }
    }
    return events;
}

size_t AnalyticsQueue::Add(AnalyticsEvent analyticsEvent) {
    const std::scoped_lock lock(_queueLock);
    _events.push_back(std::make_shared<const AnalyticsEvent>(std::move(analyticsEvent)));
    return _events.size();
}

AnalyticsQueue::Batch AnalyticsQueue::Oldest(size_t count) const {
    const std::scoped_lock lock(_queueLock);
    Batch batch;
    for (size_t i = 0; i < std::min(count, _events.size()); ++i) {
        batch.Events.push_back(*_events[i]);
    }
    batch.End = _firstNumber + std::ssize(batch.Events);
    return batch;
}

void AnalyticsQueue::RemoveOldest(size_t count) {
    const std::scoped_lock lock(_queueLock);
    RemoveUpTo(_firstNumber + static_cast<int64_t>(count));
}

void AnalyticsQueue::Remove(const Batch& batch) {
    const std::scoped_lock lock(_queueLock);
    RemoveUpTo(batch.End);
}

void AnalyticsQueue::RemoveUpTo(int64_t end) {
    // With _firstNumber 10, a batch of 3 ends at 13. If 2 events have gone meanwhile, _firstNumber
    // is 12 and just one more is removed; an end already passed removes nothing.
    for (; _firstNumber < end && !_events.empty(); ++_firstNumber) {
        _events.pop_front();
    }
}

void AnalyticsQueue::UpdateFile(std::string_view failureMessage) {
    const std::scoped_lock fileLock(_fileLock);
    if (_analyticsFilePath.empty()) {
        return;
    }

    std::unique_lock queueLock(_queueLock);
    const Range queued{_firstNumber, _firstNumber + std::ssize(_events)};
    // An equal start means nothing was removed since the last write, so the queue can only have
    // grown and keptCount can't exceed its size.
    const bool canAppend = _eventsOnDisk && _eventsOnDisk->Begin == queued.Begin;
    const int64_t keptCount = canAppend ? _eventsOnDisk->End - queued.Begin : 0;
    // Copies pointers to const events, so they stay alive and unchanged while they are written
    // without the queue lock.
    const EventList unwritten(_events.begin() + keptCount, _events.end());
    queueLock.unlock();

    try {
        std::string lines;
        for (const auto& analyticsEvent : unwritten) {
            lines += Json::Write(*analyticsEvent) + '\n';
        }
        if (!canAppend) {
            Files::Replace(_analyticsFilePath, lines);
        } else if (!lines.empty()) {
            Files::Append(_analyticsFilePath,
                          lines.insert(0, IsEmptyOrMissing(_analyticsFilePath) ? BYTE_ORDER_MARK : ""));
        }
        // Records the range copied above, not the queue as it is now, so events added during the
        // write count as unwritten.
        _eventsOnDisk = queued;
    } catch (const std::exception& error) {
        Logger().Error(failureMessage, error);
        // A failed write may have left part of its text behind, so the next update has to start
        // the file anew.
        _eventsOnDisk.reset();
    }
}

} // namespace kelmora
