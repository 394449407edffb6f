/*
 * Creates the content services and registers them under their interfaces, then starts the bundle
 * cache on request.
 */
#include "content/assets/assets_module_installer.hpp"

#include "content/addressables/impl/addressable_service.hpp"
#include "content/assets/impl/asset_service.hpp"
#include "content/bundles/impl/asset_bundle_service.hpp"
#include "frame/core/constants.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void AssetsModuleInstaller::Install() {
    // One object answers for seven interfaces, so they share its loaded avatars and area. Its
    // AddressableService is not the one registered below: the two count holders apart, so an asset
    // must be unloaded through the one that loaded it.
    const auto assets = std::make_shared<AssetService>(std::make_shared<AddressableService>());
    Services::Add<IUpgradeAssetService>(assets);
    Services::Add<IMissionAssetService>(assets);
    Services::Add<IAreaAssetService>(assets);
    Services::Add<IAvatarAssetService>(assets);
    Services::Add<IInfoPopupImageAssetService>(assets);
    Services::Add<IQuizAssetService>(assets);
    Services::Add<IThemeAssetService>(assets);
    Services::Add<IAddressableService>(std::make_shared<AddressableService>());
    Services::Add<IAssetBundleService>(std::make_shared<AssetBundleService>());
}

Task<> AssetsModuleInstaller::InitialiseAsync() {
    // Needs Install to have run, since the bundle service is looked up here.
    return Services::Get<IAssetBundleService>()->InitializeAsync(
        Constants::AssetBundlesBaseUrl(), Files::PersistentDataFolder() / AssetBundleService::CACHE_FOLDER,
        GetAutoDownloadBundles());
}

bool AssetsModuleInstaller::GetAutoDownloadBundles() {
    return true;
}

} // namespace kelmora
