#pragma once

#include "engine/assets/asset.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

namespace detail {

struct LoadOutcome {
    std::shared_ptr<Asset> Loaded;
    std::string Error;
};

Task<LoadOutcome> LoadAddressable(const AssetType* type, std::string key);

} // namespace detail

/// A load under way, or its outcome. Copies share it, and the asset stays loaded while any copy or other holder is
/// left. `co_await handle` gives the asset, or null when the load failed or was cancelled.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(Task<detail::LoadOutcome> load) : _load(std::move(load)) {}
    template <std::derived_from<T> Derived>
    AssetHandle(const AssetHandle<Derived>& other) : _load(other._load) {}

    /// False when default-made or released.
    bool IsValid() const { return static_cast<bool>(_load); }
    bool IsDone() const { return _load.IsDone(); }
    bool HasSucceeded() const { return Result() != nullptr; }
    /// A load from the device has no steps in between: 0, then 1.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

    /// Null until the load has succeeded.
    std::shared_ptr<T> Result() const {
        return IsDone() && _load.Status() == TaskStatus::Succeeded ? std::static_pointer_cast<T>(_load.Result().Loaded)
                                                                   : nullptr;
    }
    /// Empty while the load is under way and once it has succeeded; it may also have been cancelled, as when the
    /// engine ends.
    std::string Error() const {
        if (!IsDone()) {
            return {};
        }
        try {
            return _load.Result().Error;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    void Release() { _load = {}; }

    auto operator co_await() const { return Awaited(_load).operator co_await(); }

private:
    template <class>
    friend class AssetHandle;

    static Task<std::shared_ptr<T>> Awaited(Task<detail::LoadOutcome> load) {
        std::shared_ptr<Asset> loaded;
        try {
            loaded = (co_await load).Loaded;
        } catch (const TaskCancelled&) {
            // As when the engine ends; only an error that nobody expects goes on.
        }
        co_return std::static_pointer_cast<T>(loaded);
    }

    Task<detail::LoadOutcome> _load;
};

/// The game's assets by address, without stalling a frame where the type can load on a worker.
namespace Addressables {

/// Completes on the main thread in a later frame, never inside the call.
template <class T>
AssetHandle<T> Load(std::string key) {
    return AssetHandle<T>(detail::LoadAddressable(&detail::AssetTypeOf<T>(), std::move(key)));
}

bool Exists(std::string_view key);

/// Where remote assets would come from. So far every addressable asset ships with the game.
std::string& RemoteLoadPath();
/// Reads the list of assets anew. False when that fails.
Task<bool> InitializeAsync();

} // namespace Addressables
} // namespace kelmora
