/*
 * Declares the service that caches and opens bundles, with the key type of its asset map. The
 * manifest says which bundles should exist, the cache folder holds the files, and three maps track
 * downloads, open bundles and loaded assets. Public methods accept a name in any letter case,
 * whereas the private helpers that take a key expect it already lowered, so convert before calling
 * them.
 */
#pragma once

#include "content/bundles/asset_bundle_service.hpp"
#include "content/bundles/manifest.hpp"
#include "engine/core/checked_ptr.hpp"

namespace kelmora {

// The defaulted comparison follows the order of the members, bundle first: {"area_0", "b"} sorts
// before {"area_1", "a"}. std::map needs that order for its keys.
class AssetIdentifier {
public:
    AssetIdentifier(std::string bundleKey, std::string assetName)
        : _bundleKey(std::move(bundleKey)), _assetName(std::move(assetName)) {}

    const std::string& BundleKey() const { return _bundleKey; }
    auto operator<=>(const AssetIdentifier&) const = default;

private:
    std::string _bundleKey;
    std::string _assetName;
};

class AssetBundleService final : public IAssetBundleService, public Object {
public:
    static constexpr const char* CACHE_FOLDER = "areas";

    AssetBundleService();

    Task<> InitializeAsync(std::string bundleRootUrl, Files::Path cachePath, bool autoDownloadBundles) override;
    void LogManifest() override;

    bool IsCached(std::string_view name) override;
    bool DeleteFromCache(std::string_view name) override;
    PendingDownload Download(std::string_view name) override;
    PendingDownload GetDownloadStatus(std::string_view name) override;
    int64_t GetDownloadSize(std::string_view name) override;

    void Load(std::string_view name) override;
    bool IsLoaded(std::string_view name) override;
    Task<bool> EnsureLoadedAsync(std::string name) override;
    void Unload(std::string_view name) override;
    void UnloadAll() override;
    void UnloadAsset(std::string_view name, const std::string& assetName) override;

private:
    std::shared_ptr<Asset> LoadAsset(std::string_view name, const std::string& assetName,
                                     const AssetFinder& find) override;

    Task<> LoadManifest();
    Task<> FetchRemoteManifest();
    Task<> SeedCache();

    // A key is a bundle's name in lower case.
    Files::Path BundlePath(const std::string& key) const;
    Files::Path MetaPath(const std::string& key) const;
    std::optional<ManifestBundleInfo> FindEntry(const std::string& key) const;
    std::optional<ManifestBundleInfo> ReadMeta(const std::string& key) const;
    /// Whether the cached bundle opens and its ".meta" file reads; logs a damaged one.
    bool IsSound(const std::string& key) const;
    /// Null for a download whose file has been deleted since it ended.
    PendingDownload FindDownload(const std::string& key) const;
    bool NeedsNewDownload(const std::string& key) const;
    AssetBundle& Open(const std::string& key);

    CheckedPtr<Manifest> _manifest;
    std::string _bundleRootUrl;
    Files::Path _cachePath;
    // Entries stay after their download ends; FindDownload and NeedsNewDownload decide whether one
    // still counts.
    std::map<std::string, PendingDownload> _pendingDownloads;
    std::map<std::string, AssetBundle> _loadedAssetBundles;
    std::map<AssetIdentifier, std::shared_ptr<Asset>> _loadedAssets;
    std::string _platformName;
    // When false, any cached file passes as current and download sizes read 0. EnsureLoadedAsync
    // still downloads a bundle that is missing.
    bool _autoDownloadBundles = true;
};

} // namespace kelmora
