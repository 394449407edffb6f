#pragma once

#include "engine/tasks/task.hpp"

#include <cstdint>

namespace kelmora {

/// Finds out how much can still be written. Amounts are fractions of the 30 MiB that the game would like to have.
///
/// Each question about free space really writes up to 90 MiB, on the calling thread.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Warns the player when storage is low, without waiting for the answer.
    virtual Task<> InitializeAsync() = 0;
    /// Whether the free space and the game's own data together come to less than half.
    virtual Task<bool> IsLowOnStorage() = 0;
    /// From 0 to 3; negative when it can't be told.
    virtual float StorageAvailable() = 0;
    virtual Task<float> PersistentDataStorageUsageAsync() = 0;
    /// -1 when nothing was ever cached.
    virtual Task<float> AssetBundlesStorageUsageAsync() = 0;
    virtual bool CanStore(int64_t sizeInBytes) = 0;
};

} // namespace kelmora
