#pragma once

#include "engine/assets/addressables.hpp"
#include "engine/core/ref.hpp"
#include "frame/core/task_result.hpp"

#include <functional>

namespace kelmora {

class Scene;
class Sprite;
class Template;
class Texture;

using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;
template <class T>
using AssetCallback = std::function<void(std::shared_ptr<T>)>;
/// Gets the address and a reason.
using LoadFailedCallback = std::function<void(std::string, std::string)>;

/// Loads assets by address and keeps one of each address while anyone holds it: every load that answers counts one
/// holder, every unload lets one go, and the last unload releases the asset. Whoever else holds an asset keeps it
/// beyond that. Any callback may be empty. One for an address that is kept runs inside the call, with null when its
/// load had failed.
class IAddressableService {
public:
    virtual ~IAddressableService() = default;

    virtual void SetRemoteLoadPath(const std::string& url) = 0;
    virtual Task<bool> KeyExists(std::string address) = 0;

    /// Fails for a missing text. Keeps nothing.
    template <class T>
    Task<T> LoadFromJson(std::string address) {
        return Parse<T>(LoadJsonText(std::move(address)));
    }

    /// Fails for a missing texture, where the next gives null.
    virtual Task<std::shared_ptr<Texture>> LoadTexture(std::string address) = 0;
    virtual Task<std::shared_ptr<Texture>> LoadTextureAsync(std::string address) = 0;
    virtual void UnloadTexture(const std::string& address) = 0;

    /// One at a time, in the order of these calls; the loads that answer by a task neither wait for them nor hold them
    /// up. A load that fails is logged and does not call back.
    virtual void LoadSprite(const std::string& address, SpriteCallback onCompleted) = 0;
    /// Null when the load fails. Keeps nothing.
    virtual Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string address) = 0;
    virtual void UnloadSprite(const std::string& address) = 0;

    virtual Task<std::shared_ptr<Template>> LoadTemplate(std::string address) = 0;
    virtual void UnloadTemplate(const std::string& address) = 0;

    /// Throws `std::bad_cast` when the address is kept as another type.
    template <class T>
    void LoadDataAsset(const std::string& address, AssetCallback<T> onCompleted, LoadFailedCallback onFailed = {}) {
        const auto start = [](const std::string& key) -> AssetHandle<Asset> { return Addressables::Load<T>(key); };
        const auto deliver = [onCompleted = std::move(onCompleted)](const std::shared_ptr<Asset>& asset) {
            if (onCompleted) {
                onCompleted(std::shared_ptr<T>(asset, asset ? &dynamic_cast<T&>(*asset) : nullptr));
            }
        };
        LoadAnyDataAsset(address, start, deliver, std::move(onFailed));
    }
    virtual void UnloadDataAsset(const std::string& address) = 0;

    /// A scene's address is its name. It is loaded beside the others, once for all who ask meanwhile.
    virtual void LoadScene(const std::string& address, std::function<void(Ref<Scene>)> onCompleted) = 0;
    virtual void UnloadScene(const std::string& address, std::function<void()> onCompleted) = 0;

    /// Whether this service keeps the address.
    virtual Task<bool> IsCachedAsync(std::string address) = 0;
    /// Null unless a scene of that address is loading.
    virtual std::shared_ptr<IPendingTask<Ref<Scene>>> GetDownloadStatus(const std::string& address) = 0;
    virtual Task<int64_t> GetDownloadSizeAsync(std::string address) = 0;

protected:
    using LoadStarter = AssetHandle<Asset> (*)(const std::string& address);

    virtual Task<std::string> LoadJsonText(std::string address) = 0;
    virtual void LoadAnyDataAsset(const std::string& address, LoadStarter start, AssetCallback<Asset> onCompleted,
                                  LoadFailedCallback onFailed) = 0;

private:
    template <class T>
    static Task<T> Parse(Task<std::string> text) {
        co_return Json::Read<T>(co_await text);
    }
};

} // namespace kelmora
