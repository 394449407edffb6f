/*
 * Registers the store service and starts it; `Install` must run first, as `Initialise` looks the
 * service up.
 */
#include "player/store/store_module_installer.hpp"

#include "frame/services/services.hpp"
#include "player/store/impl/store_service.hpp"

namespace kelmora {

namespace {

// While false, `Initialize` and `ShowStorePopup` return without effect.
constexpr bool IS_STORE_FEATURE_ENABLED = false;

} // namespace

void StoreModuleInstaller::Install() {
    Services::Add<IStoreService>(std::make_shared<StoreService>(IS_STORE_FEATURE_ENABLED));
}

void StoreModuleInstaller::Initialise() {
    Services::Get<IStoreService>()->Initialize();
}

} // namespace kelmora
