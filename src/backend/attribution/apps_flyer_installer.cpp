/*
 * Makes the attribution service from its template, registers it under its interface and starts it.
 * `InstallAsync` must have completed before `Initialise`, which looks the service up.
 */
#include "backend/attribution/apps_flyer_installer.hpp"

#include "backend/attribution/impl/apps_flyer_service.hpp"
#include "frame/services/service_template.hpp"
#include "frame/services/services.hpp"

namespace kelmora::AppsFlyerInstaller {

Task<> InstallAsync() {
    const Ref<Node> node = co_await InstantiateServiceTemplate(
        ADDRESS, "Cannot load AppsFlyer service: Make sure that it has services/af as an address");
    Services::Add<IAppsFlyerService>(node->Get<AppsFlyerService>());
}

void Initialise() {
    Services::Get<IAppsFlyerService>()->Init();
}

} // namespace kelmora::AppsFlyerInstaller
