/*
 * Registers the co-explorer service under its interface and starts a first group fetch; Install
 * must run before InitialiseAsync, which looks the service up.
 */
#include "world/co_explorers/co_explorer_module_installer.hpp"

#include "frame/services/services.hpp"
#include "world/co_explorers/impl/co_explorer_service.hpp"

namespace kelmora {

void CoExplorerModuleInstaller::Install() {
    Services::Add<ICoExplorerService>(std::make_shared<CoExplorerService>());
}

Task<> CoExplorerModuleInstaller::InitialiseAsync() {
    co_await Services::Get<ICoExplorerService>()->GetCurrentExplorerGroup();
}

} // namespace kelmora
