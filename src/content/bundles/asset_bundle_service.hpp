#pragma once

#include "engine/assets/asset_bundle.hpp"
#include "engine/files/files.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"

namespace kelmora {

/// A download whose result is the saved file's path.
using PendingDownload = std::shared_ptr<IPendingTask<std::string>>;

/// Keeps content bundles in a cache folder, downloads those that are missing or stale, and opens them. A bundle's name
/// may be given in any letter case. Nothing is ever evicted.
class IAssetBundleService {
public:
    virtual ~IAssetBundleService() = default;

    /// Reads the manifest, asks the backend for a newer one, and seeds the bundles that ship with the game.
    virtual Task<> InitializeAsync(std::string bundleRootUrl, Files::Path cachePath, bool autoDownloadBundles) = 0;
    virtual void LogManifest() = 0;

    /// Whether the cached copy is of the manifest's revision. A copy without its ".meta" file is deleted.
    virtual bool IsCached(std::string_view name) = 0;
    virtual bool DeleteFromCache(std::string_view name) = 0;
    /// Shares a download that is under way. Throws for a name that the manifest lacks.
    virtual PendingDownload Download(std::string_view name) = 0;
    /// Null when the bundle is not cached and no download is under way, has failed or has left its file.
    virtual PendingDownload GetDownloadStatus(std::string_view name) = 0;
    virtual int64_t GetDownloadSize(std::string_view name) = 0;

    /// Opens the cached file; throws when that fails.
    virtual void Load(std::string_view name) = 0;
    virtual bool IsLoaded(std::string_view name) = 0;
    /// Downloads the bundle first if need be. False after three failed attempts.
    virtual Task<bool> EnsureLoadedAsync(std::string name) = 0;
    /// Whoever still holds one of its assets keeps it.
    virtual void Unload(std::string_view name) = 0;
    virtual void UnloadAll() = 0;

    /// Opens the cached bundle if need be, but never downloads. Null when it holds no such asset.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name, const std::string& assetName) {
        const auto find = [&](AssetBundle& bundle) { return bundle.Find<T>(assetName); };
        return std::static_pointer_cast<T>(LoadAsset(name, assetName, find));
    }
    virtual void UnloadAsset(std::string_view name, const std::string& assetName) = 0;

protected:
    using AssetFinder = std::function<std::shared_ptr<Asset>(AssetBundle&)>;

    virtual std::shared_ptr<Asset> LoadAsset(std::string_view name, const std::string& assetName,
                                             const AssetFinder& find) = 0;
};

} // namespace kelmora
