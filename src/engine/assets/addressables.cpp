#include "engine/assets/addressables.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/tasks/worker.hpp"

namespace kelmora {

Task<detail::LoadOutcome> detail::LoadAddressable(const AssetType* type, std::string key) {
    const auto load = [type, key, library = &Resources()]() -> LoadOutcome {
        try {
            return {.Loaded = library->Get(*type, key)};
        } catch (const AssetError& error) {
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

} // namespace kelmora
