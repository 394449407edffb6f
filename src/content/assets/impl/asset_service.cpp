/*
 * Turns ids, country codes, goals and theme names into addresses and fetches the content behind
 * them. Areas and their upgrade icons come from downloaded bundles, with some pictures from the
 * game's own resources, while sprites, shipped quiz pictures and themes go through the addressable
 * service. Flags and outlines may also lie as files in the persistent data folder, where a
 * download puts them. The object remembers the loaded area, the avatars and the addresses of the
 * shipped quiz pictures it holds, so that later calls can reuse them or let them go.
 */
#include "content/assets/impl/asset_service.hpp"

#include "backend/api/quizzes_api.hpp"
#include "content/bundles/asset_bundle_service.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/template.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/files/storage_streamer.hpp"
#include "frame/helpers/scene_object_extensions.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "frame/services/services.hpp"

namespace kelmora {
namespace {

constexpr const char* CORE_BUNDLE = "core";
constexpr const char* AVATAR_ADDRESS_FORMAT = "Assets/Images/MiniGames/";
constexpr const char* INFO_POPUP_ASSET_PATH = "Assets/Images/InfoPopup/";
constexpr const char* MISSION_ASSET_PATH = "Assets/Images/Missions/";
constexpr const char* FlagFileName = "flag";
constexpr const char* OutlineFileName = "outline";

// Looked up at each use, because the installer creates AssetService before it registers the bundle
// service.
ServiceRef<IAssetBundleService> Bundles() {
    return Services::Get<IAssetBundleService>();
}

/// The pictures of an area's welcome, among the assets of the game.
std::string AreaBackgroundKey(int id) {
    return fmt::format("Boards/Area_{}/BackgroundPanel", id);
}

std::string AreaNameImageKey(int id) {
    return fmt::format("Boards/Area_{}/AreaNameImage", id);
}

// Loading, caching and unloading all find an area's bundle by this name, so they must agree on it:
// id 3 gives "Area_3".
std::string AreaBundle(int id) {
    return fmt::format("Area_{}", id);
}

// Loading and unloading an icon must build the same address. Area 2 with upgrade 5 ends in
// "Area_2/Upgrades/Upgrade_2_5/Icon_2_5.png".
std::string UpgradeIconAddress(int areaId, int upgradeId) {
    return fmt::format("Assets/AssetBundles/Areas/Area_{0}/Upgrades/Upgrade_{0}_{1}/Icon_{0}_{1}.png", areaId,
                       upgradeId);
}

std::string ThemeAddress(ThemeName themeName) {
    return "Theme/" + EnumName(themeName);
}

std::string MissionIconName(GoalType goal) {
    switch (goal) {
    case GoalType::LapsCompleted: return "DM_Icon_Around";
    case GoalType::CoinsCollected: return "DM_Icon_TravelPoints";
    case GoalType::UpgradesPurchased: return "DM_Icon_Landmarks";
    case GoalType::TravelsCompleted: return "DM_Icon_Travel";
    case GoalType::AreasCompleted: return "DM_Icon_City";
    // A goal without a case of its own gets the answer icon, so a new goal type shows that one
    // until it is given a case.
    default: return "DM_Icon_Answer";
    }
}

Files::Path LocationsPathBase() {
    return Files::PersistentDataFolder() / "locations";
}

// Spaces are taken out of the code before it names a folder: "G B" with "flag" gives
// "locations/GB/flag.png". When CheckedChild gives no folder there is no file either, and the
// callers treat the picture as unavailable.
std::optional<Files::Path> PictureFile(const std::string& countryCode, const std::string& pictureName) {
    const auto folder = Files::CheckedChild(LocationsPathBase(), ReplaceAll(countryCode, " ", ""));
    return folder ? std::optional(*folder / (pictureName + ".png")) : std::nullopt;
}

// Takes its own copy of the bytes and moves it into the job, so the caller's text need not outlive
// the decoding.
TextureTask DecodePicture(std::string bytes) {
    return Worker::Run([bytes = std::move(bytes)] { return Texture::Decode(bytes, Residency::Prepared); });
}

/// Null when the file is missing or holds no picture.
TextureTask ReadPicture(Files::Path file) {
    if (!std::filesystem::exists(file)) {
        co_return nullptr;
    }
    // Reading and decoding both happen on the worker. If the read gives nothing, for instance
    // because the file went after the check above, Decode gets empty bytes.
    co_return co_await Worker::Run(
        [file] { return Texture::Decode(Files::ReadBytes(file).value_or(""), Residency::Prepared); });
}

void AddTile(MapTiles& tiles, MapTileId id, std::shared_ptr<Sprite> sprite) {
    // A null sprite is stored like any other, so a tile that could not be loaded still has its
    // entry.
    if (!tiles.emplace(id, std::move(sprite)).second) {
        throw std::invalid_argument(fmt::format("The map tile {}, {} was asked for twice.", id.X, id.Y));
    }
}

} // namespace

AssetService::AssetService(std::shared_ptr<IAddressableService> loader) : _addressableService(std::move(loader)) {}

SpriteTask AssetService::LoadSpriteAsync(std::string address) {
    return _addressableService->LoadSpriteAsync(std::move(address));
}

Task<bool> AssetService::SpriteExists(std::string address) {
    return _addressableService->KeyExists(std::move(address));
}

TextureTask AssetService::LoadTexture(std::string address) {
    return _addressableService->LoadTexture(std::move(address));
}

// Areas

Task<Ref<Node>> AssetService::LoadAreaAsync(int id) {
    co_await Bundles()->EnsureLoadedAsync(CORE_BUNDLE);
    // Only the result for the area's own bundle decides whether the caller gets null.
    if (!co_await Bundles()->EnsureLoadedAsync(AreaBundle(id))) {
        co_return nullptr;
    }
    const std::string address = fmt::format("Assets/AssetBundles/Areas/Area_{0}/Area_{0}.prefab", id);
    const Ref<Node> area = Require(Bundles()->LoadAsset<Template>(AreaBundle(id), address)).Instantiate();
    // Only the latest area is remembered, and it is the one that UnloadArea destroys.
    _loadedArea = area;
    // The refresh waits for the end of the frame, and this task does not wait for the refresh.
    Delay::UntilEndOfFrame(area.Life()).OnComplete([area] { SceneObjectExtensions::RefreshMaterials(*area); });
    co_return area;
}

void AssetService::UnloadArea(int id) {
    // Fog is a shared render setting, not part of the area's node, so destroying the node would
    // leave it as it was.
    RenderSettings::Current().Fog.Enabled = false;
    if (_loadedArea) {
        _loadedArea->Destroy();
    }
    // The node goes before the bundle that its template came from. The bundle is unloaded even
    // when no area is remembered.
    Bundles()->Unload(AreaBundle(id));
}

std::shared_ptr<Sprite> AssetService::LoadAreaBackgroundFromResources(int id) {
    return Resources().Find<Sprite>(AreaBackgroundKey(id));
}

std::shared_ptr<Sprite> AssetService::LoadAreaNameImageFromResources(int id) {
    return Resources().Find<Sprite>(AreaNameImageKey(id));
}

Task<Readied> AssetService::ReadyAreaWelcome(int id) {
    // These must stay the keys that the two look-ups above use, or the readied pictures would not
    // be the ones they ask for.
    return ReadyArt({AreaNameImageKey(id), AreaBackgroundKey(id)});
}

bool AssetService::IsCached(int id) {
    return Bundles()->IsCached(AreaBundle(id));
}

void AssetService::DeleteFromCache(int id) {
    Bundles()->DeleteFromCache(AreaBundle(id));
}

PendingDownload AssetService::Download(int id) {
    return Bundles()->Download(AreaBundle(id));
}

PendingDownload AssetService::GetDownloadStatus(int id) {
    return Bundles()->GetDownloadStatus(AreaBundle(id));
}

int64_t AssetService::GetDownloadSize(int id) {
    return Bundles()->GetDownloadSize(AreaBundle(id));
}

bool AssetService::IsDownloading(int id) {
    const PendingDownload download = GetDownloadStatus(id);
    // No status at all, a finished download and a failed one all count as not downloading.
    return download && download->Status() == PendingTaskStatus::Pending;
}

// Icons

void AssetService::LoadUpgradeCardIcon(int areaId, int upgradeId, SpriteCallback onUpgradeLoaded) {
    const auto icon = Bundles()->LoadAsset<Sprite>(AreaBundle(areaId), UpgradeIconAddress(areaId, upgradeId));
    if (onUpgradeLoaded) {
        onUpgradeLoaded(icon);
    }
}

std::shared_ptr<Sprite> AssetService::LoadUpgradeCardIconResource(int areaId, int upgradeId) {
    return Resources().Find<Sprite>(fmt::format("Boards/Area_{0}/Upgrades/Icon_{0}_{1}", areaId, upgradeId));
}

void AssetService::UnloadUpgradeCardIcon(int areaId, int upgradeId) {
    Bundles()->UnloadAsset(AreaBundle(areaId), UpgradeIconAddress(areaId, upgradeId));
}

SpriteTask AssetService::LoadSpriteForInfoType(InfoImageType infoType) {
    if (infoType != InfoImageType::NoNetwork) {
        co_return nullptr;
    }
    co_return co_await LoadSpriteAsync(std::string(INFO_POPUP_ASSET_PATH) + "NoNetwork");
}

SpriteTask AssetService::LoadSpriteForGoal(GoalType goal) {
    return LoadSpriteAsync(MISSION_ASSET_PATH + MissionIconName(goal));
}

// Map tiles

Task<MapTiles> AssetService::LoadTiles(std::vector<MapTileId> tileIds) {
    // Loads one tile after another, so a repeated id throws only when the loop reaches it. Tile 3,
    // 1 has the address "MapTiled[3,1]".
    MapTiles tiles;
    for (const MapTileId id : tileIds) {
        AddTile(tiles, id, co_await LoadSpriteAsync(fmt::format("MapTiled[{},{}]", id.X, id.Y)));
    }
    co_return tiles;
}

Task<MapTiles> AssetService::LoadMapTiles(std::vector<MapTileId> tileIds) {
    // All loads are started before the first wait, so they can overlap. Tile 3, 1 has the address
    // "GeoMap/3_1".
    std::vector<SpriteTask> loads;
    for (const MapTileId id : tileIds) {
        loads.push_back(LoadSpriteAsync(fmt::format("GeoMap/{}_{}", id.X, id.Y)));
    }
    const auto sprites = co_await WhenAll(std::move(loads));
    MapTiles tiles;
    // The sprites come in the order of the loads, so index i means the same tile in both lists. A
    // repeated id throws here, after all the loads have ended.
    for (size_t i = 0; i < tileIds.size(); ++i) {
        AddTile(tiles, tileIds[i], sprites[i]);
    }
    co_return tiles;
}

// Flags and outlines

AssetService::QuizPicture AssetService::FlagOf(const std::string& countryCode) {
    // Only the address changes case. "Fr" gives "Flags/fr.png" as the shipped picture but
    // "locations/Fr/flag.png" as the file, so on a file system that tells case apart, "fr" would
    // look for another file.
    return {"Assets/Images/Countries/Flags/" + ToLower(countryCode) + ".png", PictureFile(countryCode, FlagFileName)};
}

AssetService::QuizPicture AssetService::OutlineOf(const std::string& countryCode) {
    return {"CountryOutlines/" + ToUpper(countryCode) + ".png", PictureFile(countryCode, OutlineFileName)};
}

Task<bool> AssetService::IsFlagCachedAsync(std::string countryCode) {
    return IsPictureCached(FlagOf(countryCode));
}

TextureTask AssetService::LoadCachedFlagAsync(std::string countryCode) {
    return LoadCachedPicture(FlagOf(countryCode));
}

TextureTask AssetService::DownloadFlagAsync(std::string countryCode, std::string url) {
    return DownloadPicture(FlagOf(countryCode), std::move(url));
}

Task<bool> AssetService::IsOutlineCachedAsync(std::string countryCode) {
    return IsPictureCached(OutlineOf(countryCode));
}

TextureTask AssetService::LoadCachedOutlineAsync(std::string countryCode) {
    return LoadCachedPicture(OutlineOf(countryCode));
}

TextureTask AssetService::DownloadOutlineAsync(std::string countryCode, std::string url) {
    return DownloadPicture(OutlineOf(countryCode), std::move(url));
}

Task<bool> AssetService::IsPictureCached(QuizPicture picture) {
    // Without a usable file path the answer is no, even if the game ships a picture for that code.
    if (!picture.File) {
        co_return false;
    }
    if (co_await _addressableService->KeyExists(picture.Address)) {
        co_return true;
    }
    // The file has to decode, not just exist, so a damaged download counts as not cached.
    co_return co_await ReadPicture(*picture.File) != nullptr;
}

TextureTask AssetService::LoadCachedPicture(QuizPicture picture) {
    if (!picture.File) {
        co_return nullptr;
    }
    std::filesystem::create_directories(picture.File->parent_path());
    // A downloaded picture wins over the shipped one. It is not entered in the set below, as the
    // addressable service holds nothing for it.
    if (auto downloaded = co_await ReadPicture(*picture.File)) {
        co_return downloaded;
    }
    if (!co_await _addressableService->KeyExists(picture.Address)) {
        co_return nullptr;
    }
    auto shipped = co_await _addressableService->LoadTextureAsync(picture.Address);
    // A picture that two quizzes or two options share is held once.
    if (shipped && !_quizLoadedAddressableAssets.insert(picture.Address).second) {
        // Each load has added a holder, and the set accounts for just one per address. When two
        // options show the same flag, the second load makes 2 holders and this brings it back to
        // 1, which UnloadQuizAssets later releases.
        _addressableService->UnloadTexture(picture.Address);
    }
    co_return shipped;
}

TextureTask AssetService::DownloadPicture(QuizPicture picture, std::string url) {
    if (!picture.File) {
        co_return nullptr;
    }
    std::string bytes = co_await Services::Get<IVantoroApi>()->Quizzes().GetCustomImage(std::move(url));
    // Decoded before anything is written, so an answer that holds no picture never reaches the
    // disk. The bytes are passed as a copy, because the write below still needs them.
    const auto texture = co_await DecodePicture(bytes);
    if (!texture) {
        co_return nullptr;
    }
    // An existing file is only worth a warning; the write goes ahead.
    if (std::filesystem::exists(*picture.File)) {
        Logger().Warning("Path was already cached: {}", picture.File->string());
    }
    co_await StorageStreamerExtensions::WriteFile(*picture.File, std::move(bytes));
    co_return texture;
}

void AssetService::UnloadQuizAssets() {
    // The set is emptied before the first unload, so a second call finds nothing to release and no
    // holder is let go twice.
    for (const std::string& address : std::exchange(_quizLoadedAddressableAssets, {})) {
        _addressableService->UnloadTexture(address);
    }
}

// Avatars

SpriteTask AssetService::LoadAvatarAsync(std::string path) {
    // Remembered by the short name, while the full-path variant uses the whole address. The same
    // picture asked for both ways therefore has two entries.
    return LoadAvatar(path, AVATAR_ADDRESS_FORMAT + path);
}

SpriteTask AssetService::LoadAvatarAsyncFullPath(std::string path) {
    return LoadAvatar(path, path);
}

SpriteTask AssetService::LoadAvatar(std::string path, std::string address) {
    if (const auto known = _loadedAvatars.find(path); known != _loadedAvatars.end()) {
        co_return known->second;
    }
    auto avatar = co_await LoadSpriteAsync(std::move(address));
    // A null is remembered too, so a name whose load failed gives null from then on without
    // another try.
    _loadedAvatars.emplace(std::move(path), avatar);
    co_return avatar;
}

Task<bool> AssetService::AvatarExists(std::string path) {
    // A blank name would otherwise ask for the bare folder prefix.
    if (IsBlank(path)) {
        co_return false;
    }
    // A remembered null proves nothing here, so such a name is looked up by its address again.
    if (const auto known = _loadedAvatars.find(path); known != _loadedAvatars.end() && known->second) {
        co_return true;
    }
    co_return co_await SpriteExists(AVATAR_ADDRESS_FORMAT + path);
}

// Themes

void AssetService::LoadTheme(ThemeName themeName, AssetCallback<ThemeBase> onSuccess, LoadFailedCallback onFail) {
    // The theme is loaded as a MiniGameTheme and handed on as its base. Each load that answers
    // counts a holder, so it needs its own UnloadTheme.
    _addressableService->LoadDataAsset<MiniGameTheme>(ThemeAddress(themeName), std::move(onSuccess), std::move(onFail));
}

void AssetService::UnloadTheme(ThemeName themeName) {
    _addressableService->UnloadDataAsset(ThemeAddress(themeName));
}

} // namespace kelmora
