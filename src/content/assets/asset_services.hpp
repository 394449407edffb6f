#pragma once

#include "content/themes/theme_name.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"
#include "engine/render/preload.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"
#include "player/goals/goal.hpp"

#include <functional>
#include <map>

namespace kelmora {

class Node;
class Sprite;
class Texture;
struct ThemeBase;

// The typed look-ups of pictures and content. Each gives null for what can't be had.

using SpriteTask = Task<std::shared_ptr<Sprite>>;
using TextureTask = Task<std::shared_ptr<Texture>>;
/// A download whose result is the saved file's path.
using PendingDownload = std::shared_ptr<IPendingTask<std::string>>;

class IAreaAssetService {
public:
    virtual ~IAreaAssetService() = default;

    virtual Task<Ref<Node>> LoadAreaAsync(int id) = 0;
    virtual void UnloadArea(int id) = 0;
    virtual std::shared_ptr<Sprite> LoadAreaBackgroundFromResources(int id) = 0;
    virtual std::shared_ptr<Sprite> LoadAreaNameImageFromResources(int id) = 0;
    /// Loads both of those on a worker and readies them, for a welcome to the area that is to come: each is some
    /// milliseconds to decode, which the main thread would pay in the frame that asked for it.
    virtual Task<Readied> ReadyAreaWelcome(int id) = 0;

    /// Of the area's content bundle.
    virtual bool IsCached(int id) = 0;
    virtual void DeleteFromCache(int id) = 0;
    virtual PendingDownload Download(int id) = 0;
    virtual PendingDownload GetDownloadStatus(int id) = 0;
    virtual int64_t GetDownloadSize(int id) = 0;
    virtual bool IsDownloading(int id) = 0;
};

class IUpgradeAssetService {
public:
    virtual ~IUpgradeAssetService() = default;

    /// From the area's bundle, which must be cached; the callback runs inside the call.
    virtual void LoadUpgradeCardIcon(int areaId, int upgradeId,
                                     std::function<void(std::shared_ptr<Sprite>)> onUpgradeLoaded) = 0;
    /// The one that ships with the game.
    virtual std::shared_ptr<Sprite> LoadUpgradeCardIconResource(int areaId, int upgradeId) = 0;
    virtual void UnloadUpgradeCardIcon(int areaId, int upgradeId) = 0;
};

enum class InfoImageType { None, NoNetwork };

class IInfoPopupImageAssetService {
public:
    virtual ~IInfoPopupImageAssetService() = default;

    virtual SpriteTask LoadSpriteForInfoType(InfoImageType infoType) = 0;
};

class IMissionAssetService {
public:
    virtual ~IMissionAssetService() = default;

    virtual SpriteTask LoadSpriteForGoal(GoalType goal) = 0;
};

/// Avatars stay loaded, so that one name always gives the same object.
class IAvatarAssetService {
public:
    virtual ~IAvatarAssetService() = default;

    /// By an avatar's name.
    virtual SpriteTask LoadAvatarAsync(std::string path) = 0;
    /// By a whole address.
    virtual SpriteTask LoadAvatarAsyncFullPath(std::string path) = 0;
    virtual Task<bool> AvatarExists(std::string path) = 0;
};

/// A tile of the world map: its column from the west and its row from the south.
struct MapTileId {
    int X = 0;
    int Y = 0;

    auto operator<=>(const MapTileId&) const = default;
};

using MapTiles = std::map<MapTileId, std::shared_ptr<Sprite>>;

/// Flags and outlines ship with the game or are downloaded once.
class IQuizAssetService : public IAvatarAssetService {
public:
    virtual Task<bool> IsFlagCachedAsync(std::string countryCode) = 0;
    virtual TextureTask LoadCachedFlagAsync(std::string countryCode) = 0;
    virtual TextureTask DownloadFlagAsync(std::string countryCode, std::string url) = 0;
    virtual Task<bool> IsOutlineCachedAsync(std::string countryCode) = 0;
    virtual TextureTask DownloadOutlineAsync(std::string countryCode, std::string url) = 0;
    virtual TextureTask LoadCachedOutlineAsync(std::string countryCode) = 0;
    /// Fails for a repeated id.
    virtual Task<MapTiles> LoadMapTiles(std::vector<MapTileId> tileIds) = 0;
    /// Lets go of the flags and outlines; whoever still holds one keeps it.
    virtual void UnloadQuizAssets() = 0;
};

class IThemeAssetService {
public:
    virtual ~IThemeAssetService() = default;

    /// `onFail` gets the address and a reason.
    virtual void LoadTheme(ThemeName themeName, std::function<void(std::shared_ptr<ThemeBase>)> onSuccess,
                           std::function<void(std::string, std::string)> onFail) = 0;
    virtual void UnloadTheme(ThemeName themeName) = 0;
};

} // namespace kelmora
