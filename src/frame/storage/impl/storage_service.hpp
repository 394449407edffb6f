#pragma once

#include "frame/storage/storage_service.hpp"

#include <filesystem>

namespace kelmora {

class StorageService final : public IStorageService, public Object {
public:
    static constexpr int64_t MB_IN_BYTES = 1048576;
    static constexpr int RECOMMENDED_STORAGE_MB = 30;
    static constexpr float LOW_ON_STORAGE_THRESHOLD = 0.5f;

    Task<> InitializeAsync() override;
    Task<bool> IsLowOnStorage() override;
    float StorageAvailable() override;
    Task<float> PersistentDataStorageUsageAsync() override;
    Task<float> AssetBundlesStorageUsageAsync() override;
    bool CanStore(int64_t sizeInBytes) override;

    /// The whole MiB that could be written, up to 90; -1 when the probe failed.
    static int64_t EstimateStorage();
    static Task<int64_t> GetPersistentDataSizeAsync();
    /// What can't be read counts as empty.
    static int64_t GetDirectorySizeRecursively(const std::filesystem::path& directory);
    /// The bytes of the content bundles that lie in the download cache.
    static int64_t GetLoadedBundlesSize();
};

} // namespace kelmora
