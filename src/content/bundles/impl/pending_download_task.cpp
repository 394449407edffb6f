/*
 * Carries one bundle from request to saved file and publishes its state in fields that others
 * poll. An error response or a failed write ends in the Failed status with a message, which is how
 * waiting code learns of it, as Download does not await this coroutine.
 */
#include "content/bundles/impl/pending_download_task.hpp"

#include "engine/tasks/wait.hpp"
#include "frame/files/storage_streamer.hpp"
#include "frame/logging/logger.hpp"
#include "platform/http/http_transport.hpp"
#include "platform/platform.hpp"

namespace kelmora {

Task<> PendingDownloadTask::StartDownloadAsync(std::string url, Files::Path savePath, std::function<void()> onSaved) {
    url = ToLower(url);
    const auto progress = std::make_shared<DownloadProgress>(0.0f);
    const Task<HttpResponse> request = Platform::Get<IHttpTransport>()->Send({.Url = url, .Progress = progress});
    while (!request.IsDone()) {
        // The shared value is copied once a frame for Progress() to report.
        _progress = *progress;
        co_await Wait::NextFrame();
    }

    HttpResponse response = request.Result();
    if (!response.IsSuccess()) {
        _status = PendingTaskStatus::Failed;
        _message = fmt::format("[PendingDownloadTask] Download failed for {}: {}", url, response.ErrorText());
        Logger().Error(_message);
        co_return;
    }
    try {
        co_await StorageStreamerExtensions::WriteFile(savePath, std::move(response.Body));
    } catch (const std::exception& error) {
        _status = PendingTaskStatus::Failed;
        _message = fmt::format("[PendingDownloadTask] File write failed: {}", error.what());
        Logger().Error("[PendingDownloadTask] {}", _message);
        co_return;
    }
    // The meta file must be written while the status is still Pending, because IsCached spares a
    // bundle without one only until then.
    onSaved();
    _result = savePath.string();
    _status = PendingTaskStatus::Success;
    Logger().Info("[PendingDownloadTask] File saved to: {}", _result);
}

} // namespace kelmora
