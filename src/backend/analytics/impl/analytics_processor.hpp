#pragma once

#include "backend/analytics/impl/analytics_queue.hpp"
#include "engine/core/signal.hpp"

#include <stop_token>

namespace kelmora {

class IAnalyticsApi;

/// Keeps each event, across restarts, until the backend has accepted it. Main thread only.
class IAnalyticsProcessor {
public:
    virtual ~IAnalyticsProcessor() = default;

    /// Loads the events left in that folder's cache file, and starts the uploads.
    virtual Task<> Initialize(std::filesystem::path cachePath) = 0;
    /// Completes once the event is in the file too, or that has failed and been logged.
    virtual Task<> Add(AnalyticsEvent analyticsEvent) = 0;
    /// Ends the uploads, also one that is under way. Later events still reach the file.
    virtual void Cleanup() = 0;

    /// Raised after the queue overflowed and lost its oldest events.
    Signal<> FlushedCache;
};

/// The pauses between uploads follow the engine's real time; uploads and file writes are jobs of its workers. Hold it
/// by `std::shared_ptr`.
class AnalyticsProcessor final : public IAnalyticsProcessor, public Object {
public:
    Task<> Initialize(std::filesystem::path cachePath) override;
    Task<> Add(AnalyticsEvent analyticsEvent) override;
    void Cleanup() override { _token.request_stop(); }
    void Dispose() { Cleanup(); }

private:
    Task<> SaveEventToDiskAsync();
    Task<> ProcessingLoop();

    const std::shared_ptr<AnalyticsQueue> _events = std::make_shared<AnalyticsQueue>();
    std::stop_source _token;
};

} // namespace kelmora
