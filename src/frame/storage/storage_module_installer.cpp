/*
 * Registers the storage service under its interface and later starts its check for low storage;
 * Install must run first, because InitializeAsync looks the service up.
 */
#include "frame/storage/storage_module_installer.hpp"

#include "frame/services/services.hpp"
#include "frame/storage/impl/storage_service.hpp"

namespace kelmora {

void StorageModuleInstaller::Install() {
    Services::Add<IStorageService>(std::make_shared<StorageService>());
}

Task<> StorageModuleInstaller::InitializeAsync() {
    return Services::Get<IStorageService>()->InitializeAsync();
}

} // namespace kelmora
