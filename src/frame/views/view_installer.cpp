/*
 * Brings up the view manager in two steps. `InstallAsync` instantiates its node and registers the
 * manager as a service; `InitialiseAsync` loads the registry and hands it to that service, so it
 * has to run second.
 */
#include "frame/views/view_installer.hpp"

#include "frame/services/service_template.hpp"
#include "frame/views/impl/view_manager.hpp"

namespace kelmora::ViewInstaller {

Task<> InstallAsync() {
    const auto failure =
        fmt::format("Cannot load View Manager: Make sure that it has {} as an address", VIEW_MANAGER_KEY);
    const Ref<Node> node = co_await InstantiateServiceTemplate(VIEW_MANAGER_KEY, failure);
    Services::Add<IViewManager>(node->Get<ViewManager>());
}

Task<> InitialiseAsync() {
    const auto registry = co_await LoadServiceAsset<ViewRegistry>(
        VIEW_REGISTRY_KEY,
        fmt::format("Cannot load View Registry: Make sure that it has {} as an address", VIEW_REGISTRY_KEY));
    Services::Get<IViewManager>()->Initialise(registry);
}

} // namespace kelmora::ViewInstaller
