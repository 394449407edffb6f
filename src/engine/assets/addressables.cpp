/*
 * Loads assets by key in tasks, on a worker or in the next frame as the type demands, and mounts
 * the asset folder on a worker.
 */
#include "engine/assets/addressables.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/tasks/worker.hpp"

namespace kelmora {
namespace {

struct AddressablesSettings final : Object {
    std::string RemoteLoadPath;
};

} // namespace

Task<detail::LoadOutcome> detail::LoadAddressable(const AssetType* type, std::string key) {
    const auto load = [type, key, library = &Resources()]() -> LoadOutcome {
        try {
            return {.Loaded = library->Get(*type, key)};
        } catch (const AssetError& error) {
            // A failed load becomes part of the outcome, so whoever awaits the task has to look at
            // Error.
            return {.Error = error.what()};
        }
    };
    if (type->LoadsOnWorker) {
        co_return co_await Worker::Run(load);
    }
    co_await Wait::NextFrame();
    co_return load();
}

bool Addressables::Exists(std::string_view key) {
    return Resources().Exists(key);
}

std::string& Addressables::RemoteLoadPath() {
    return Engine::System<AddressablesSettings>().RemoteLoadPath;
}

Task<bool> Addressables::InitializeAsync() {
    // The folder is copied into the closure, so the worker does not read the settings.
    return Worker::Run([library = &Resources(), folder = Engine::Current().Settings().AssetFolder] {
        try {
            library->Mount(OpenAssetFolder(folder));
            return true;
        } catch (const std::filesystem::filesystem_error&) {
            // Other exceptions are not turned into false.
            return false;
        }
    });
}

} // namespace kelmora
