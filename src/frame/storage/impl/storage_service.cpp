/*
 * Measures free space by writing a probe file, and used space by adding up file sizes. The probe
 * writes blocks of 1 MiB until one fails or the limit is reached, and is then deleted. The results
 * are turned into fractions of the recommended amount, and start-up compares their sum with the
 * threshold to decide whether to report low storage and show a popup.
 */
#include "frame/storage/impl/storage_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "engine/files/files.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

#include <fstream>

namespace kelmora {

namespace {

namespace fs = std::filesystem;

// Three times the recommended 30 MiB, which is why StorageAvailable ends at 90 / 30 = 3.
constexpr int PROBE_LIMIT_BLOCKS = 90;

// The divisor is 30 * 1048576 = 31457280 bytes, so 15 MiB gives 0.5.
float AsFraction(int64_t bytes) {
    return static_cast<float>(bytes) / (StorageService::RECOMMENDED_STORAGE_MB * StorageService::MB_IN_BYTES);
}

fs::path DownloadCacheFolder() {
    return Files::PersistentDataFolder() / "areas";
}

/// Skips what vanishes or can't be read on the way.
int64_t SumFileSizes(const fs::path& directory, bool (*counts)(const fs::path&)) {
    int64_t total = 0;
    std::error_code error;
    // An error ends the loop but keeps the sum so far; a folder that can't be opened gives 0.
    for (fs::directory_iterator entry(directory, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unreadable;
        // The status is that of a link itself, not of its target, so a linked folder is not walked
        // and a link back to a parent can't cause endless recursion.
        if (fs::is_directory(entry->symlink_status(unreadable))) {
            total += SumFileSizes(entry->path(), counts);
        } else if (const uintmax_t size = entry->file_size(unreadable); !unreadable && counts(entry->path())) {
            total += static_cast<int64_t>(size);
        }
    }
    return total;
}

// Counts whatever is not a known side file, including a file without an extension. The comparison
// is exact, so case matters.
bool IsBundleFile(const fs::path& file) {
    const fs::path extension = file.extension();
    return extension != ".hash" && extension != ".catalog" && extension != ".json" && extension != ".meta";
}

int64_t WriteBlocks(const fs::path& path) {
    std::ofstream probe(path, std::ios::binary);
    if (!probe) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + path.string());
    }
    const std::string block(StorageService::MB_IN_BYTES, '\0');
    int64_t written = 0;
    // The flush after each block makes a full disk show at once instead of leaving data in the
    // buffer. A failed block is not counted: when the 13th write fails, the result is 12.
    while (written < PROBE_LIMIT_BLOCKS && probe.write(block.data(), std::ssize(block)).flush()) {
        ++written;
    }
    return written;
}

} // namespace

Task<> StorageService::InitializeAsync() {
    if (!co_await IsLowOnStorage()) {
        co_return;
    }
    // StorageAvailable probes the disk a second time here, after the probe made by the check
    // above.
    co_await Services::Get<IAnalyticsService>()->SendOnDataError(
        fmt::format("No storage available {}", StorageAvailable()));
    const auto hide = [] { Services::Get<IPopupManager>()->Hide(PopupType::GeneralInfo, nullptr); };
    Services::Get<IPopupManager>()->Show(GeneralInfoPopupContext::CreateNoStoragePopup(hide), false);
}

Task<bool> StorageService::IsLowOnStorage() {
    // The probe is finished and its file removed before the data folder is measured, so its blocks
    // don't count as the game's data.
    const float available = StorageAvailable();
    // With 3 MiB of data and 10 MiB free, 0.1 + 0.33 is below 0.5, so storage is low. A failed
    // probe adds -1 / 30, about -0.03, and so counts as hardly any space.
    co_return co_await PersistentDataStorageUsageAsync() + available < LOW_ON_STORAGE_THRESHOLD;
}

float StorageService::StorageAvailable() {
    return static_cast<float>(EstimateStorage()) / RECOMMENDED_STORAGE_MB;
}

Task<float> StorageService::PersistentDataStorageUsageAsync() {
    co_return AsFraction(co_await GetPersistentDataSizeAsync());
}

Task<float> StorageService::AssetBundlesStorageUsageAsync() {
    if (!fs::is_directory(DownloadCacheFolder())) {
        Logger().Warning("There is no download cache at {}", DownloadCacheFolder().string());
        // Sets a missing folder apart from an empty one, which gives 0.
        co_return -1;
    }
    co_return AsFraction(GetLoadedBundlesSize());
}

bool StorageService::CanStore(int64_t sizeInBytes) {
    return EstimateStorage() >= sizeInBytes / MB_IN_BYTES;
}

int64_t StorageService::EstimateStorage() {
    try {
        const fs::path path = Files::PersistentDataFolder() / "storage_test.txt";
        // A probe file left by a run that ended midway would take up space that is to be measured.
        fs::remove(path);
        const int64_t blocks = WriteBlocks(path);
        // WriteBlocks has closed its stream by now, which some systems require before a file can
        // be deleted.
        fs::remove(path);
        return blocks;
    } catch (const std::exception& error) {
        Logger().Error("Error checking storage", error);
        return -1;
    }
}

Task<int64_t> StorageService::GetPersistentDataSizeAsync() {
    // The folder is looked up on the calling thread and captured by value, so the worker's job
    // holds its own copy.
    return Worker::Run([folder = Files::PersistentDataFolder()] { return GetDirectorySizeRecursively(folder); });
}

int64_t StorageService::GetDirectorySizeRecursively(const fs::path& directory) {
    return SumFileSizes(directory, [](const fs::path&) { return true; });
}

int64_t StorageService::GetLoadedBundlesSize() {
    return SumFileSizes(DownloadCacheFolder(), IsBundleFile);
}

} // namespace kelmora
