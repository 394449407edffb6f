/*
 * Registers the upgrade service under its interface and later initialises it, so Install has to
 * run before Initialise looks it up.
 */
#include "player/upgrades/upgrades_module_installer.hpp"

#include "frame/services/services.hpp"
#include "player/upgrades/impl/upgrade_service.hpp"

namespace kelmora {

void UpgradesModuleInstaller::Install() {
    Services::Add<IUpgradeService>(std::make_shared<UpgradeService>());
}

void UpgradesModuleInstaller::Initialise() {
    Services::Get<IUpgradeService>()->Initialize();
}

} // namespace kelmora
