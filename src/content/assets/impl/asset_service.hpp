/*
 * Gives callers typed access to game assets through narrow interfaces, and declares the one class
 * that implements them. The templates of IAssetService cannot be virtual, so they pass each call
 * to the loader that Loader() returns, and AssetService answers with the shared loader it was
 * built with. Area downloads are reported as PendingDownload tasks, while flags and outlines are
 * both described by a QuizPicture, which the private picture helpers take. The service keeps state
 * between calls: the loaded area, the avatars and a set of quiz addresses.
 */
#pragma once

#include "content/addressables/addressable_service.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/files/files.hpp"

#include <set>

namespace kelmora {

// These three are not in the registry.

class IAssetService : public IUpgradeAssetService {
public:
    // Takes the address by value and moves it on, since the caller's own string may be gone before
    // the task ends.
    template <class T>
    Task<T> LoadFromJson(std::string address) {
        return Loader().LoadFromJson<T>(std::move(address));
    }

    // Returns nothing: the asset arrives through the callback. UnloadDataAsset goes by address
    // too, so the caller has to remember it.
    template <class T>
    void LoadDataAsset(const std::string& address, AssetCallback<T> onCompleted) {
        Loader().LoadDataAsset<T>(address, std::move(onCompleted));
    }

    void UnloadDataAsset(const std::string& address) { Loader().UnloadDataAsset(address); }

    void LoadSprite(const std::string& address, SpriteCallback onCompleted) {
        Loader().LoadSprite(address, std::move(onCompleted));
    }

protected:
    // The one hook the templates above depend on. It returns a reference, so a live loader must
    // exist whenever one of them is called.
    virtual IAddressableService& Loader() = 0;
};

class IGeoMapAssetService {
public:
    virtual ~IGeoMapAssetService() = default;

    /// One after the other. Fails for a repeated id.
    virtual Task<MapTiles> LoadTiles(std::vector<MapTileId> tileIds) = 0;
};

class ITextureAssetService {
public:
    virtual ~ITextureAssetService() = default;

    virtual TextureTask LoadTexture(std::string address) = 0;
};

/// Turns each typed request into an address or a path. It has an addressable loader of its own.
class AssetService final : public IAreaAssetService,
                           public IAssetService,
                           public IGeoMapAssetService,
                           public IInfoPopupImageAssetService,
                           public IMissionAssetService,
                           public IQuizAssetService,
                           public ITextureAssetService,
                           public IThemeAssetService,
                           public Object {
public:
    // The loader must not be null, since Loader() dereferences it without a test. Sharing the
    // pointer keeps the loader alive as long as this service.
    explicit AssetService(std::shared_ptr<IAddressableService> loader);

    Task<Ref<Node>> LoadAreaAsync(int id) override;
    void UnloadArea(int id) override;
    std::shared_ptr<Sprite> LoadAreaBackgroundFromResources(int id) override;
    std::shared_ptr<Sprite> LoadAreaNameImageFromResources(int id) override;
    Task<Readied> ReadyAreaWelcome(int id) override;
    bool IsCached(int id) override;
    void DeleteFromCache(int id) override;
    PendingDownload Download(int id) override;
    PendingDownload GetDownloadStatus(int id) override;
    int64_t GetDownloadSize(int id) override;
    bool IsDownloading(int id) override;

    void LoadUpgradeCardIcon(int areaId, int upgradeId, SpriteCallback onUpgradeLoaded) override;
    std::shared_ptr<Sprite> LoadUpgradeCardIconResource(int areaId, int upgradeId) override;
    void UnloadUpgradeCardIcon(int areaId, int upgradeId) override;

    Task<MapTiles> LoadTiles(std::vector<MapTileId> tileIds) override;
    SpriteTask LoadSpriteForInfoType(InfoImageType infoType) override;
    SpriteTask LoadSpriteForGoal(GoalType goal) override;

    Task<bool> IsFlagCachedAsync(std::string countryCode) override;
    TextureTask LoadCachedFlagAsync(std::string countryCode) override;
    TextureTask DownloadFlagAsync(std::string countryCode, std::string url) override;
    Task<bool> IsOutlineCachedAsync(std::string countryCode) override;
    TextureTask DownloadOutlineAsync(std::string countryCode, std::string url) override;
    TextureTask LoadCachedOutlineAsync(std::string countryCode) override;
    // Has the same signature as LoadTiles but overrides a method of a different interface.
    Task<MapTiles> LoadMapTiles(std::vector<MapTileId> tileIds) override;
    void UnloadQuizAssets() override;

    SpriteTask LoadAvatarAsync(std::string path) override;
    SpriteTask LoadAvatarAsyncFullPath(std::string path) override;
    Task<bool> AvatarExists(std::string path) override;

    TextureTask LoadTexture(std::string address) override;

    void LoadTheme(ThemeName themeName, AssetCallback<ThemeBase> onSuccess, LoadFailedCallback onFail) override;
    void UnloadTheme(ThemeName themeName) override;

    // This and SpriteExists are not marked as overrides, unlike the methods above.
    SpriteTask LoadSpriteAsync(std::string address);
    Task<bool> SpriteExists(std::string address);

private:
    /// The two places where a country's flag or outline may lie.
    struct QuizPicture {
        std::string Address;
        /// None for a country code that can't name a folder.
        std::optional<Files::Path> File;
    };

    // Static, like OutlineOf: both places follow from the country code without looking at what is
    // loaded.
    static QuizPicture FlagOf(const std::string& countryCode);
    static QuizPicture OutlineOf(const std::string& countryCode);

    // Private here, yet the templates of IAssetService still reach it, because access is checked
    // against the protected declaration in the base.
    IAddressableService& Loader() override { return *_addressableService; }

    // Takes the picture by value, as the next two do, because a task can outlast the caller's
    // QuizPicture.
    Task<bool> IsPictureCached(QuizPicture picture);
    TextureTask LoadCachedPicture(QuizPicture picture);
    TextureTask DownloadPicture(QuizPicture picture, std::string url);
    SpriteTask LoadAvatar(std::string path, std::string address);

    std::shared_ptr<IAddressableService> _addressableService;
    // A single reference, so the service holds at most one area node at a time.
    Ref<Node> _loadedArea;
    /// Null for one that did not load.
    std::map<std::string, std::shared_ptr<Sprite>> _loadedAvatars;
    // Being a set, it lists an address once however often that picture is loaded.
    std::set<std::string> _quizLoadedAddressableAssets;
};

} // namespace kelmora
