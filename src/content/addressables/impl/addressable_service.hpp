#pragma once

#include "content/addressables/addressable_service.hpp"

#include <deque>
#include <map>

namespace kelmora {

class AddressableService final : public IAddressableService, public Object {
public:
    void SetRemoteLoadPath(const std::string& url) override;
    Task<bool> KeyExists(std::string address) override;

    Task<std::shared_ptr<Texture>> LoadTexture(std::string address) override;
    Task<std::shared_ptr<Texture>> LoadTextureAsync(std::string address) override;
    void UnloadTexture(const std::string& address) override { Release(address, "texture"); }

    void LoadSprite(const std::string& address, SpriteCallback onCompleted) override;
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string address) override;
    void UnloadSprite(const std::string& address) override { Release(address, "sprite"); }

    Task<std::shared_ptr<Template>> LoadTemplate(std::string address) override;
    void UnloadTemplate(const std::string& address) override { Release(address, "node"); }
    void UnloadDataAsset(const std::string& address) override { Release(address, "data asset"); }

    void LoadScene(const std::string& address, std::function<void(Ref<Scene>)> onCompleted) override;
    void UnloadScene(const std::string& address, std::function<void()> onCompleted) override;

    Task<bool> IsCachedAsync(std::string address) override;
    std::shared_ptr<IPendingTask<Ref<Scene>>> GetDownloadStatus(const std::string& address) override;
    Task<int64_t> GetDownloadSizeAsync(std::string address) override;

    /// Clears what the engine has cached for the address; what this service keeps stays until its unload.
    void DeleteDependencies(const std::string& address);

private:
    struct SceneLoadInfo {
        Task<Ref<Scene>> Handle;
        std::vector<std::function<void(Ref<Scene>)>> Completions;
    };

    Task<std::string> LoadJsonText(std::string address) override;
    void LoadAnyDataAsset(const std::string& address, LoadStarter start, AssetCallback<Asset> onCompleted,
                          LoadFailedCallback onFailed) override;

    template <class T>
    Task<std::shared_ptr<T>> LoadAndKeep(std::string address, std::string failurePrefix);
    Task<> FinishSpriteLoad(std::string address, SpriteCallback onCompleted);
    void RunNextQueued();
    Task<> FinishDataAssetLoad(std::string address, AssetHandle<Asset> handle, AssetCallback<Asset> onCompleted,
                               LoadFailedCallback onFailed);
    Task<> FinishSceneLoad(std::string address);
    /// Counts one more holder of the address.
    void Keep(const std::string& address, std::shared_ptr<Asset> asset);
    /// Remembers a load that failed, so that later requests answer at once.
    void KeepFailure(const std::string& address);
    /// Whether that was the last holder, so that the address is now let go.
    bool Release(const std::string& address, std::string_view kind);

    struct KeptAsset {
        /// Null for a load that failed, and for a scene, which the engine holds.
        std::shared_ptr<Asset> Loaded;
        /// The loads answered and not yet matched by an unload.
        int Holders = 0;
    };

    /// One entry per address, however many hold it.
    std::map<std::string, KeptAsset> _loadedAssets;
    std::map<std::string, SceneLoadInfo> _sceneLoadInfos;
    /// `LoadSprite` calls take turns, so that a repeated address is answered from what the first one kept.
    std::deque<std::function<void()>> _loadingQueue;
    bool _isLoading = false;
};

} // namespace kelmora
