#include "backend/analytics/impl/analytics_processor.hpp"

#include "backend/api/analytics_api.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"

namespace kelmora {
namespace {

constexpr std::string_view FILE_NAME = "analytics_log.json";
constexpr double PROCESSING_DELAY_SECONDS = 30;
constexpr size_t MAX_EVENTS_TO_SEND_PER_REQUEST = 25;
constexpr size_t MAX_EVENTS_IN_MEMORY = 4000;
constexpr size_t EVENTS_TO_FLUSH = 2000;

/// Runs on a worker.
void UploadOldest(AnalyticsQueue& queue, IAnalyticsApi& api, const std::stop_token& token) {
    const AnalyticsQueue::Batch batch = queue.Oldest(MAX_EVENTS_TO_SEND_PER_REQUEST);
    if (batch.Events.empty()) {
        return;
    }
    Logger().Info("{} Trying to send {} events", LogChannel::Analytics, batch.Events.size());
    if (api.Send(batch.Events, token)) {
        queue.Remove(batch);
        Logger().Info("{} Removed {} processed rows", LogChannel::Networking, batch.Events.size());
        queue.RemoveEventRowsFromDisk();
    }
}

} // namespace

Task<> AnalyticsProcessor::Initialize(std::filesystem::path cachePath) {
    _events->LoadEventsFromDisk(cachePath / FILE_NAME);
    // For what was added before the load, and to mend a damaged file.
    SaveEventToDiskAsync();
    // The engine joins its workers, and must not wait for an upload then.
    Engine::Current().ShuttingDown.Add(this, &AnalyticsProcessor::Cleanup);
    ProcessingLoop();
    co_return;
}

Task<> AnalyticsProcessor::Add(AnalyticsEvent analyticsEvent) {
    if (_events->Add(std::move(analyticsEvent)) > MAX_EVENTS_IN_MEMORY) {
        _events->RemoveOldest(EVENTS_TO_FLUSH);
        co_await Worker::Run([events = _events] { events->RemoveEventRowsFromDisk(); });
        FlushedCache.Raise();
    }
    co_await SaveEventToDiskAsync();
}

Task<> AnalyticsProcessor::SaveEventToDiskAsync() {
    return Worker::Run([events = _events] { events->SaveEventsToDisk(); });
}

Task<> AnalyticsProcessor::ProcessingLoop() {
    const std::stop_token token = _token.get_token();
    while (!token.stop_requested()) {
        co_await Wait::RealSeconds(PROCESSING_DELAY_SECONDS, token);
        if (const auto api = Services::Get<IVantoroApi>().Shared()) {
            co_await Worker::Run([events = _events, api, token] { UploadOldest(*events, api->Analytics(), token); });
        }
    }
}

} // namespace kelmora
