/*
 * Loads assets by address through the engine's Addressables and counts the holders of what it
 * keeps in one map, shared by all kinds of asset. A load that succeeds enters through Keep, some
 * that fail leave an empty entry through KeepFailure, and the unloads go through Release, which
 * drops the entry with its last holder. Sprite requests with a callback take turns through a
 * queue, while scene requests for one address join a single load. The Finish coroutines take their
 * arguments by value, because they may run on after their caller has returned.
 */
#include "content/addressables/impl/addressable_service.hpp"

#include "content/addressables/impl/async_operation_pending_task.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/template.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

bool IsAbsoluteUrl(std::string_view url) {
    constexpr std::string_view SEPARATOR = "://";
    const size_t schemeEnd = url.find(SEPARATOR);
    if (schemeEnd == std::string_view::npos || schemeEnd + SEPARATOR.size() == url.size()) {
        return false;
    }
    const auto isSchemeLetter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    const auto isUrlLetter = [](unsigned char c) {
        return std::isgraph(c) && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
    };
    return std::isalpha(static_cast<unsigned char>(url.front())) &&
           std::ranges::all_of(url.substr(0, schemeEnd), isSchemeLetter) && std::ranges::all_of(url, isUrlLetter);
}

Task<> Reinitialize() {
    if (co_await Addressables::InitializeAsync()) {
        Logger().Info("Addressables reinitialized with new RemoteLoadPath");
    } else {
        Logger().Error("{} Failed to reinitialize.", LogChannel::Addressables);
    }
}

Task<> FinishSceneUnload(SceneReference scene, std::function<void()> onCompleted) {
    co_await Scenes::Unload(std::move(scene));
    if (onCompleted) {
        onCompleted();
    }
}

} // namespace

void AddressableService::SetRemoteLoadPath(const std::string& url) {
    if (!IsAbsoluteUrl(url)) {
        Logger().Error("{} Invalid URL: {}", LogChannel::Addressables, url);
        return;
    }
    Logger().Info("{} Setting the remote load path to {}", LogChannel::Addressables, url);
    // The path must be set before the reinitialisation starts. That task is not awaited, so its
    // outcome reaches only the log.
    Addressables::RemoteLoadPath() = url;
    Reinitialize();
}

Task<bool> AddressableService::KeyExists(std::string address) {
    co_return Addressables::Exists(address);
}

Task<std::string> AddressableService::LoadJsonText(std::string address) {
    const auto text = co_await Addressables::Load<TextAsset>(address);
    if (!text) {
        throw AssetError("Failed to load JSON addressable for key: " + address);
    }
    co_return text->Bytes;
}

template <class T>
Task<std::shared_ptr<T>> AddressableService::LoadAndKeep(std::string address, std::string failurePrefix) {
    const auto asset = co_await Addressables::Load<T>(address);
    // A failure throws before Keep, so it leaves no entry and no holder to unload.
    if (!asset) {
        throw AssetError(failurePrefix + address);
    }
    asset->SetName(address);
    Keep(address, asset);
    co_return asset;
}

Task<std::shared_ptr<Texture>> AddressableService::LoadTexture(std::string address) {
    Logger().Info("AddressableService LoadTexture {}", address);
    return LoadAndKeep<Texture>(std::move(address), "Failed to load texture for key: ");
}

Task<std::shared_ptr<Template>> AddressableService::LoadTemplate(std::string address) {
    return LoadAndKeep<Template>(std::move(address), "Failed to load game object for key: ");
}

Task<std::shared_ptr<Texture>> AddressableService::LoadTextureAsync(std::string address) {
    const auto texture = co_await Addressables::Load<Texture>(address);
    if (texture) {
        Keep(address, texture);
    }
    co_return texture;
}

Task<std::shared_ptr<Sprite>> AddressableService::LoadSpriteAsync(std::string address) {
    co_return co_await Addressables::Load<Sprite>(address);
}

void AddressableService::LoadSprite(const std::string& address, SpriteCallback onCompleted) {
    if (_isLoading) {
        // The queued copy goes through LoadSprite again and looks the address up when its turn
        // comes. With requests A, A, B the first loads, the second is then answered from the map
        // as holder 2, and that answer starts B.
        _loadingQueue.push_back([this, address, onCompleted] { LoadSprite(address, onCompleted); });
        return;
    }
    if (const auto kept = _loadedAssets.find(address); kept != _loadedAssets.end()) {
        Logger().Info("{} LoadSprite {} from cache", LogChannel::Addressables, address);
        // Null when the address is kept as another type or as a failed load; a holder is counted
        // all the same. Both steps come before the callback, which may unload the address and so
        // erase the entry.
        auto sprite = std::dynamic_pointer_cast<Sprite>(kept->second.Loaded);
        ++kept->second.Holders;
        if (onCompleted) {
            Guarded([&] { onCompleted(std::move(sprite)); });
        }
        // An answer from the map must pass the turn on too, or the requests queued behind it would
        // be left waiting.
        RunNextQueued();
        return;
    }
    Logger().Info("{} LoadSprite {}", LogChannel::Addressables, address);
    _isLoading = true;
    FinishSpriteLoad(address, std::move(onCompleted));
}

Task<> AddressableService::FinishSpriteLoad(std::string address, SpriteCallback onCompleted) {
    const AssetHandle<Sprite> handle = Addressables::Load<Sprite>(address);
    const auto sprite = co_await handle;
    if (!sprite) {
        KeepFailure(address);
        Logger().Error(AssetError(handle.Error()));
    } else {
        Keep(address, sprite);
        if (onCompleted) {
            // One caller's error must not stall the queue.
            Guarded([&] { onCompleted(sprite); });
        }
    }
    // The flag stays set during the callback, so a sprite asked for there joins the queue. It must
    // be cleared before the next request runs, or that request would only queue itself again.
    _isLoading = false;
    RunNextQueued();
}

void AddressableService::RunNextQueued() {
    if (!_loadingQueue.empty()) {
        // Taken off the queue before it runs, since it may add requests or call this method again.
        const auto next = std::move(_loadingQueue.front());
        _loadingQueue.pop_front();
        next();
    }
}

void AddressableService::LoadAnyDataAsset(const std::string& address, LoadStarter start,
                                          AssetCallback<Asset> onCompleted, LoadFailedCallback onFailed) {
    if (const auto kept = _loadedAssets.find(address); kept != _loadedAssets.end()) {
        // Copied and counted first, because the callback may unload the address and erase the
        // entry. A remembered failure is answered here with null, not through onFailed.
        const std::shared_ptr<Asset> asset = kept->second.Loaded;
        ++kept->second.Holders;
        onCompleted(asset);
        return;
    }
    FinishDataAssetLoad(address, start(address), std::move(onCompleted), std::move(onFailed));
}

Task<> AddressableService::FinishDataAssetLoad(std::string address, AssetHandle<Asset> handle,
                                               AssetCallback<Asset> onCompleted, LoadFailedCallback onFailed) {
    const auto asset = co_await handle;
    if (asset) {
        Keep(address, asset);
        onCompleted(asset);
    } else {
        KeepFailure(address);
        if (onFailed) {
            onFailed(address, "Something went wrong.");
        }
    }
}

void AddressableService::LoadScene(const std::string& address, std::function<void(Ref<Scene>)> onCompleted) {
    SceneLoadInfo& info = _sceneLoadInfos[address];
    // The callback joins the list before the load starts, so that FinishSceneLoad finds it however
    // soon the scene is ready.
    info.Completions.push_back(std::move(onCompleted));
    if (!info.Handle) {
        info.Handle = Scenes::LoadAsync({address});
        FinishSceneLoad(address);
    }
}

Task<> AddressableService::FinishSceneLoad(std::string address) {
    SceneLoadInfo& info = _sceneLoadInfos[address];
    try {
        const Ref<Scene> scene = co_await info.Handle;
        // By index and by copy, since a callback may join the list.
        for (size_t i = 0; i < info.Completions.size(); ++i) {
            // Each request counts as a holder, even one with an empty callback: three requests
            // during one load need three unloads.
            Keep(address, nullptr);
            if (const auto completion = info.Completions[i]) {
                Guarded([&] { completion(scene); });
            }
        }
    } catch (const AssetError& error) {
        Logger().Error(error);
    }
    // After a failed load this drops the callbacks uncalled, and a later request starts afresh.
    _sceneLoadInfos.erase(address);
}

void AddressableService::UnloadScene(const std::string& address, std::function<void()> onCompleted) {
    // Asked before Release, which erases the entry of the last holder. An address that is not kept
    // gets no callback.
    const bool isHeld = _loadedAssets.contains(address);
    if (Release(address, "scene")) {
        FinishSceneUnload({address}, std::move(onCompleted));
    } else if (isHeld && onCompleted) {
        // Another caller still has the scene: this one is done with it.
        onCompleted();
    }
}

Task<bool> AddressableService::IsCachedAsync(std::string address) {
    co_return _loadedAssets.contains(address);
}

std::shared_ptr<IPendingTask<Ref<Scene>>> AddressableService::GetDownloadStatus(const std::string& address) {
    const auto info = _sceneLoadInfos.find(address);
    if (info == _sceneLoadInfos.end()) {
        return nullptr;
    }
    return std::make_shared<AsyncOperationPendingTask<Ref<Scene>>>(info->second.Handle);
}

Task<int64_t> AddressableService::GetDownloadSizeAsync(std::string) {
    // Every addressable asset ships with the game.
    co_return 0;
}

void AddressableService::DeleteDependencies(const std::string& address) {
    Resources().Forget(address);
}

void AddressableService::Keep(const std::string& address, std::shared_ptr<Asset> asset) {
    // A new entry starts at 0 holders. A later success replaces the null of a remembered failure.
    KeptAsset& kept = _loadedAssets[address];
    kept.Loaded = std::move(asset);
    ++kept.Holders;
}

void AddressableService::KeepFailure(const std::string& address) {
    // An existing entry is left alone, so a failure can't displace an asset that another load has
    // kept. A new one has no holder.
    _loadedAssets.try_emplace(address);
}

bool AddressableService::Release(const std::string& address, std::string_view kind) {
    const auto kept = _loadedAssets.find(address);
    if (kept == _loadedAssets.end()) {
        Logger().Warning("{} Failed to unload {}", LogChannel::Addressables, address);
        return false;
    }
    // From 2 holders this leaves 1 and the entry stays; from 1 it reaches 0 and the entry goes. A
    // failure that nobody asked for again drops from 0 to -1 and goes too, so the next request
    // loads anew.
    if (--kept->second.Holders > 0) {
        return false;
    }
    _loadedAssets.erase(kept);
    Logger().Info("{} Unloaded {} {}", LogChannel::Addressables, kind, address);
    return true;
}

} // namespace kelmora
