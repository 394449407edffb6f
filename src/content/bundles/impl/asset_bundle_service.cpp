/*
 * Finds, downloads, checks and opens content bundles. InitializeAsync has to run first: it sets
 * the cache path that BundlePath demands and the manifest that FindEntry reads. A request then
 * goes from IsCached, which compares the revision in the meta file with the manifest's, through
 * Download, whose task writes the bundle and then its meta file, to Open, which reads the file
 * into memory. Callers share one running download per key through _pendingDownloads, and opened
 * bundles stay in _loadedAssetBundles until they are unloaded.
 */
#include "content/bundles/impl/asset_bundle_service.hpp"

#include "backend/api/dlcs_api.hpp"
#include "backend/network/request_helper.hpp"
#include "content/bundles/impl/manifest_mapper.hpp"
#include "content/bundles/impl/pending_download_task.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/files/area_cache_helper.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

constexpr int MANIFEST_TRIES = 5;
constexpr int MANIFEST_BASE_DELAY_MS = 500;
constexpr int DOWNLOAD_ATTEMPTS = 3;
constexpr double POLL_SECONDS = 0.1;
constexpr double RETRY_PAUSE_SECONDS = 0.1;

std::string MetaName(const std::string& key) {
    return key + ManifestBundleInfo::META_EXTENSION;
}

// Logs a failure instead of throwing, so the download that calls this still ends as a success.
// With automatic downloads on, a later IsCached then deletes the bundle for want of its meta file.
void SaveMeta(const Files::Path& path, const std::string& key, const ManifestBundleInfo& entry) {
    try {
        Files::Replace(path, Json::Write(entry, JsonStyle::Indented));
        Logger().Info("{} Saved meta file for: {}", LogChannel::AssetBundles, key);
    } catch (const std::exception& error) {
        Logger().Error(error);
    }
}

// Holds its own share of the task, so the wait goes on undisturbed if _pendingDownloads gets
// another task for the same key.
Task<bool> WaitForDownloadAsync(PendingDownload task) {
    while (task->Status() == PendingTaskStatus::Pending) {
        co_await Wait::RealSeconds(POLL_SECONDS);
    }
    if (task->Status() == PendingTaskStatus::Failed) {
        Logger().Error("{} Download failed: {}", LogChannel::AssetBundles, task->Message());
    }
    co_return task->Status() == PendingTaskStatus::Success;
}

} // namespace

// Every device that is not Android asks for the "ios" manifest.
AssetBundleService::AssetBundleService()
    : _platformName(Platform::Get<AppInfo>()->Device == DevicePlatform::Android ? "android" : "ios") {}

Task<> AssetBundleService::InitializeAsync(std::string bundleRootUrl, Files::Path cachePath, bool autoDownloadBundles) {
    // These are set before the first co_await: fetching a manifest writes below _cachePath, and
    // SeedCache reaches BundlePath, which throws while that path is empty. The path has to be the
    // folder that AreaCacheHelper uses for CACHE_FOLDER, because seeding looks at the same files
    // through both.
    _bundleRootUrl = std::move(bundleRootUrl);
    _cachePath = std::move(cachePath);
    _autoDownloadBundles = autoDownloadBundles;
    co_await LoadManifest();
    co_await SeedCache();
}

Task<> AssetBundleService::LoadManifest() {
    // The local manifest comes first, because its timestamp goes into the remote request and it
    // stays in use when that request fails.
    _manifest = co_await AreaCacheHelper(CACHE_FOLDER).LoadSeeded<Manifest>(Manifest::FILE_NAME);
    Logger().Info("{} Loaded local manifest with version {} and timestamp {}.", LogChannel::AssetBundles,
                  _manifest->Version, _manifest->Timestamp);
    try {
        co_await FetchRemoteManifest();
    } catch (const std::exception& error) {
        Logger().Error("Failed to fetch remote manifest.json file", error);
    }
}

Task<> AssetBundleService::FetchRemoteManifest() {
    const auto request = [platform = _platformName, timestamp = _manifest->Timestamp] {
        return Services::Get<IVantoroApi>()->Dlcs().GetManifest(platform, Platform::Get<AppInfo>()->Version, timestamp);
    };
    const auto snapshot = co_await RequestHelper::ExecuteWithExponentialBackoff<std::optional<IxDlcManifestSnapshot>>(
        request, MANIFEST_TRIES, MANIFEST_BASE_DELAY_MS);
    // No snapshot means that nothing changed since the timestamp sent, so the manifest in hand
    // stays.
    if (!snapshot) {
        co_return;
    }
    // Replaced before the file is written, so the new manifest serves this run even if the write
    // fails.
    _manifest = std::make_shared<Manifest>(ManifestMapper::Map(*snapshot));
    co_await StorageStreamerExtensions::WriteFile(_cachePath / Manifest::FILE_NAME,
                                                  Json::Write(*_manifest, JsonStyle::Indented));
    Logger().Info("{} Cached new manifest from server with timestamp {}.", LogChannel::AssetBundles,
                  _manifest->Timestamp);
}

Task<> AssetBundleService::SeedCache() {
    const AreaCacheHelper cache(CACHE_FOLDER);
    for (const char* key : Manifest::SEED_BUNDLES) {
        // Half a pair may be of another revision than the shipped other half, and a damaged pair would be trusted
        // until a new revision comes: either is seeded anew.
        const Files::Path bundle = cache.GetCachedFilePath(key);
        const Files::Path meta = cache.GetCachedFilePath(MetaName(key));
        // When neither file exists, both tests are false and nothing is removed or logged as
        // damaged. IsSound runs only when the pair is complete.
        if (fs::exists(bundle) != fs::exists(meta) || (fs::exists(bundle) && !IsSound(key))) {
            fs::remove(bundle);
            fs::remove(meta);
        }
        co_await cache.EnsureTextFileInCache(MetaName(key));
    }
    // The bundles wait for a second pass so that none appears before its meta file. In the other
    // order, an IsCached call during seeding could find a bundle without one and delete it.
    for (const char* key : Manifest::SEED_BUNDLES) {
        co_await cache.EnsureBinaryFileInCache(key);
    }
}

void AssetBundleService::LogManifest() {
    AreaCacheHelper(CACHE_FOLDER).LogManifest();
}

bool AssetBundleService::IsCached(std::string_view name) {
    const std::string key = ToLower(name);
    if (!fs::exists(BundlePath(key))) {
        return false;
    }
    // With automatic downloads off, whatever file is there counts as cached, and its meta file and
    // revision are not looked at.
    if (!_autoDownloadBundles) {
        return true;
    }
    const auto meta = ReadMeta(key);
    if (!meta) {
        // A download under way has yet to write the ".meta" beside its file.
        const auto download = _pendingDownloads.find(key);
        if (download == _pendingDownloads.end() || download->second->Status() != PendingTaskStatus::Pending) {
            fs::remove(BundlePath(key));
            Logger().Info("{} Deleted {} from cache since it was missing its meta file.", LogChannel::AssetBundles,
                          key);
        }
        return false;
    }
    const auto entry = FindEntry(key);
    // Equality decides, not order: with 4 in the meta file, a manifest revision of 5 or of 3 makes
    // the copy stale, and so does a missing entry. The stale files stay on disk until Download
    // replaces them.
    if (entry && entry->Revision == meta->Revision) {
        return true;
    }
    Logger().Info("{} Revision for {} has changed. File = {}, Manifest = {}", LogChannel::AssetBundles, key,
                  meta->Revision, entry ? std::to_string(entry->Revision) : "");
    return false;
}

// True also when there was nothing to delete, since fs::remove does not throw for a missing file.
// A name that BundlePath refuses gives false, as the call sits inside the try. A bundle already
// open stays open.
bool AssetBundleService::DeleteFromCache(std::string_view name) {
    const std::string key = ToLower(name);
    try {
        fs::remove(BundlePath(key));
        fs::remove(MetaPath(key));
        Logger().Info("{} Deleted from cache: {}", LogChannel::AssetBundles, key);
        return true;
    } catch (const std::exception& error) {
        Logger().Error(error);
        return false;
    }
}

PendingDownload AssetBundleService::Download(std::string_view name) {
    const std::string key = ToLower(name);
    const Files::Path path = BundlePath(key);
    // A file without a download in this run is an earlier copy. It goes together with its meta
    // file, so that the old revision is not left beside new content. A key with a download is left
    // alone, as its file may be just being written.
    if (fs::exists(path) && !_pendingDownloads.contains(key)) {
        DeleteFromCache(key);
    }
    const auto entry = FindEntry(key);
    if (!entry) {
        throw std::invalid_argument(fmt::format("[AssetBundleService] Missing manifest bundle {} for version {}", key,
                                                Platform::Get<AppInfo>()->Version));
    }
    const std::string url = _bundleRootUrl + "/" + entry->Url;
    // Covers a finished download as well as a running one: while its file is still there, the
    // caller gets the finished task back.
    if (!NeedsNewDownload(key)) {
        Logger().Warning("{} Download already started for: {}. Url: {}", LogChannel::AssetBundles, key, url);
        return _pendingDownloads[key];
    }
    const auto task = std::make_shared<PendingDownloadTask>();
    // The map keeps the task alive while it runs and lets the next caller for this key find it.
    _pendingDownloads[key] = task;
    // The callback owns copies, so the meta file records the entry that was requested even if
    // _manifest is replaced meanwhile.
    task->StartDownloadAsync(url, path, [metaPath = MetaPath(key), key, entry] { SaveMeta(metaPath, key, *entry); });
    Logger().Info("{} Download started for: {}. Url: {}", LogChannel::AssetBundles, key, url);
    return task;
}

PendingDownload AssetBundleService::GetDownloadStatus(std::string_view name) {
    const std::string key = ToLower(name);
    // This can change the cache, since IsCached deletes a bundle that lacks its meta file.
    if (IsCached(key)) {
        return std::make_shared<CompletedPendingTask>(BundlePath(key).string());
    }
    return FindDownload(key);
}

int64_t AssetBundleService::GetDownloadSize(std::string_view name) {
    // Comes before the lookup, so an unknown name gives 0 here instead of throwing.
    if (!_autoDownloadBundles) {
        return 0;
    }
    const std::string key = ToLower(name);
    const auto entry = FindEntry(key);
    if (!entry) {
        throw std::invalid_argument("[AssetBundleService] Missing manifest bundle: " + key);
    }
    return entry->Size;
}

void AssetBundleService::Load(std::string_view name) {
    const std::string key = ToLower(name);
    if (!IsLoaded(key)) {
        Open(key);
        Logger().Info("{} Loaded {}", LogChannel::AssetBundles, key);
    }
}

bool AssetBundleService::IsLoaded(std::string_view name) {
    return _loadedAssetBundles.contains(ToLower(name));
}

Task<bool> AssetBundleService::EnsureLoadedAsync(std::string name) {
    // An open bundle is accepted before IsCached is asked, so it stays in use whatever the
    // revision of its file.
    if (IsLoaded(name) || IsCached(name)) {
        Load(name);
        co_return true;
    }
    // After a failure, Download starts a new task, so each round is a real retry. If several
    // callers wait on the same failed task, the first to ask again starts the next one and the
    // others join it.
    for (int attempt = 0; attempt < DOWNLOAD_ATTEMPTS; ++attempt) {
        if (co_await WaitForDownloadAsync(Download(name))) {
            Load(name);
            co_return true;
        }
        co_await Wait::RealSeconds(RETRY_PAUSE_SECONDS);
    }
    co_return false;
}

void AssetBundleService::Unload(std::string_view name) {
    const std::string key = ToLower(name);
    // Assets are registered only after their bundle was opened, so a bundle that is not open has
    // none to drop.
    if (_loadedAssetBundles.erase(key) > 0) {
        std::erase_if(_loadedAssets, [&](const auto& loaded) { return loaded.first.BundleKey() == key; });
        Logger().Info("{} Unloaded {}.", LogChannel::AssetBundles, key);
    }
}

void AssetBundleService::UnloadAll() {
    _loadedAssets.clear();
    _loadedAssetBundles.clear();
    Logger().Info("{} Unloaded all asset bundles.", LogChannel::AssetBundles);
}

std::shared_ptr<Asset> AssetBundleService::LoadAsset(std::string_view name, const std::string& assetName,
                                                     const AssetFinder& find) {
    const std::string key = ToLower(name);
    AssetBundle& bundle = Open(key);
    Logger().Info("{} Loading asset {} in {}.", LogChannel::AssetBundles, assetName, key);
    const std::shared_ptr<Asset> asset = find(bundle);
    // Keeps the asset alive until it or its bundle is unloaded. The asset's type is not part of
    // the key, so a second load of the same name as another type replaces the first entry. A
    // failed find is stored as null.
    _loadedAssets[{key, assetName}] = asset;
    return asset;
}

void AssetBundleService::UnloadAsset(std::string_view name, const std::string& assetName) {
    const std::string key = ToLower(name);
    if (_loadedAssets.erase({key, assetName}) > 0) {
        Logger().Info("{} Unloaded asset: {} from bundle: {}.", LogChannel::AssetBundles, assetName, key);
    }
}

Files::Path AssetBundleService::BundlePath(const std::string& key) const {
    if (_cachePath.empty()) {
        throw std::logic_error("The bundle cache is not initialised.");
    }
    // The check covers meta files too, as MetaPath builds its path through here.
    auto path = Files::CheckedChild(_cachePath, key);
    if (!path) {
        throw std::invalid_argument(fmt::format("\"{}\" is no name for a bundle.", key));
    }
    return *std::move(path);
}

Files::Path AssetBundleService::MetaPath(const std::string& key) const {
    return BundlePath(MetaName(key));
}

std::optional<ManifestBundleInfo> AssetBundleService::FindEntry(const std::string& key) const {
    const auto found = _manifest->Bundles.find(key);
    // A name listed without an entry is treated like one that is not listed. The result is a copy,
    // so it outlasts a change of manifest.
    return found == _manifest->Bundles.end() ? std::nullopt : found->second;
}

bool AssetBundleService::IsSound(const std::string& key) const {
    const std::string damaged = fmt::format("{} The cached {} or its meta file is damaged, so both are seeded anew.",
                                            LogChannel::AssetBundles, key);
    if (!ReadMeta(key)) {
        Logger().Error(damaged);
        return false;
    }
    try {
        // Built only to see whether the constructor throws; it does not enter _loadedAssetBundles.
        const AssetBundle opened(Files::ReadBytes(BundlePath(key)).value_or(""));
        return true;
    } catch (const std::runtime_error& error) {
        Logger().Error(damaged, error);
        return false;
    }
}

// A missing file, a failed read and broken JSON all give an empty result, so callers need one
// test.
std::optional<ManifestBundleInfo> AssetBundleService::ReadMeta(const std::string& key) const {
    try {
        const auto text = Files::ReadText(MetaPath(key));
        return text ? Json::Read<std::optional<ManifestBundleInfo>>(*text) : std::nullopt;
    } catch (const std::exception& error) {
        Logger().Error(error);
        return std::nullopt;
    }
}

PendingDownload AssetBundleService::FindDownload(const std::string& key) const {
    const auto download = _pendingDownloads.find(key);
    if (download == _pendingDownloads.end()) {
        return nullptr;
    }
    // Only a finished download is checked for its file, as a running one may not have written it
    // yet.
    const bool isFileGone = download->second->Status() == PendingTaskStatus::Success && !fs::exists(BundlePath(key));
    return isFileGone ? nullptr : download->second;
}

bool AssetBundleService::NeedsNewDownload(const std::string& key) const {
    const PendingDownload download = FindDownload(key);
    return !download || download->Status() == PendingTaskStatus::Failed;
}

AssetBundle& AssetBundleService::Open(const std::string& key) {
    if (const auto open = _loadedAssetBundles.find(key); open != _loadedAssetBundles.end()) {
        return open->second;
    }
    try {
        // The reference stays valid while other bundles are added, because std::map does not move
        // its elements; unloading this bundle ends it. If the constructor throws, nothing is
        // inserted and the next call reads the file again.
        return _loadedAssetBundles.emplace(key, Files::ReadBytes(BundlePath(key)).value_or("")).first->second;
    } catch (const std::runtime_error&) {
        throw std::invalid_argument("Failed to load asset bundle from cache: " + key);
    }
}

} // namespace kelmora
