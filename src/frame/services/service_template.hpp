#pragma once

#include "engine/assets/addressables.hpp"
#include "engine/scene/node.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

/// Loads an asset that a module can't do without. When that fails it logs the reason and throws `failureMessage`.
template <class T>
Task<std::shared_ptr<T>> LoadServiceAsset(std::string address, std::string failureMessage) {
    const AssetHandle<T> handle = Addressables::Load<T>(std::move(address));
    if (auto asset = co_await handle) {
        co_return asset;
    }
    Logger().Error("{} {}", LogChannel::Addressables, handle.Error());
    throw AssetError(failureMessage);
}

/// The same for the template of a service that is a component: gives a copy that is kept across scenes.
Task<Ref<Node>> InstantiateServiceTemplate(std::string address, std::string failureMessage);

} // namespace kelmora
