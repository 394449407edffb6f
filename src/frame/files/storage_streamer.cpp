#include "frame/files/storage_streamer.hpp"

#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"

#include <future>
#include <map>

namespace kelmora::StorageStreamerExtensions {
namespace {

/// The end of the last operation asked for on each path that is in use.
struct OpenPaths final : Object {
    std::map<Files::Path, std::shared_future<void>> LastOperation;
};

bool HasEnded(const std::shared_future<void>& operation) {
    return operation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The order is kept among the workers, not by the main thread, so that writes still queued at quit are carried out
/// too. Workers take jobs first come, first served: the one waited for is always running already.
template <class Job>
auto InTurn(const Files::Path& path, Job job) {
    auto& lastOperation = Engine::System<OpenPaths>().LastOperation;
    std::erase_if(lastOperation, [](const auto& entry) { return HasEnded(entry.second); });

    auto ended = std::make_shared<std::promise<void>>();
    const auto earlier = std::exchange(lastOperation[path.lexically_normal()], ended->get_future().share());
    return Worker::Run([earlier, ended = std::move(ended), job = std::move(job)]() mutable {
        // A promise that is let go of wakes its waiters, however the job ends.
        const auto turn = std::move(ended);
        if (earlier.valid()) {
            earlier.wait();
        }
        return job();
    });
}

} // namespace

Task<std::string> ReadFile(Files::Path path) {
    if (!IsFileLocked(path) && !std::filesystem::exists(path)) {
        co_return "";
    }
    const std::optional<std::string> text = co_await InTurn(path, [path] { return Files::ReadText(path); });
    // Nothing read through here is ever written empty: an empty file is what a crash or a failing disk leaves.
    if (text && text->empty()) {
        Logger().Warning("The file {} is empty.", path.string());
    }
    co_return text.value_or("");
}

Task<> WriteFile(Files::Path path, std::string text) {
    return InTurn(path, [path, text = std::move(text)] { Files::Replace(path, text); });
}

Task<> DeleteFile(Files::Path path) {
    return InTurn(path, [path] { std::filesystem::remove(path); });
}

bool IsFileLocked(const Files::Path& path) {
    const auto& lastOperation = Engine::System<OpenPaths>().LastOperation;
    const auto found = lastOperation.find(path.lexically_normal());
    return found != lastOperation.end() && !HasEnded(found->second);
}

} // namespace kelmora::StorageStreamerExtensions
