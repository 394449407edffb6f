/*
 * Wires up the backend access and takes it down again. Install builds one HTTP client on top of
 * the network service and gives it to the facade, then registers the services by interface.
 * Initialise is a separate, later step, since the tasks it adds look up services when they run.
 */
#include "backend/api/api_module_installer.hpp"

#include "backend/api/impl/background_tasks.hpp"
#include "backend/api/impl/force_update_app_service.hpp"
#include "backend/api/impl/http_client.hpp"
#include "backend/api/impl/network_service.hpp"
#include "backend/api/impl/vantoro_api.hpp"
#include "frame/core/constants.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora::APIModuleInstaller {
namespace {

// For version 1.4.0 and build abc on Android this gives "android_ix-1.4.0-abc". Other devices send
// neither version nor build.
std::string ClientHeader(const AppInfo& app) {
    switch (app.Device) {
    case DevicePlatform::Android: return fmt::format("android_ix-{}-{}", app.Version, app.BuildGuid);
    case DevicePlatform::Ios: return fmt::format("ios_ix-{}-{}", app.Version, app.BuildGuid);
    default: return "unknown";
    }
}

} // namespace

void Install() {
    const std::string header = ClientHeader(*Platform::Get<AppInfo>());
    const std::string apiBaseUrl = Constants::ApiBaseUrl();

    // Made first because the client takes it. Client and registry share this one object, so both
    // see the same online state.
    const auto networkService = std::make_shared<NetworkService>();
    Services::Add<INetworkService>(networkService);
    const auto client = std::make_shared<HttpClient>(apiBaseUrl, header, networkService);
    Services::Add<IVantoroApi>(std::make_shared<VantoroApi>(client, apiBaseUrl, Constants::VantoroBaseUrl()));
    Services::Add<IForceUpdateAppService>(std::make_shared<ForceUpdateAppService>());
}

void Initialise() {
    // The worker has to be registered before this call; Install doesn't do that.
    const auto worker = Services::Get<IBackgroundWorker>();
    worker->AddTask(std::make_shared<RefreshAuthenticatedStatusBackgroundTask>());
    worker->AddTask(std::make_shared<RefreshOnlineStatusBackgroundTask>());
}

void Uninstall() {
    Services::Remove<IVantoroApi>();
    Services::Remove<INetworkService>();
    Services::Remove<IForceUpdateAppService>();
}

} // namespace kelmora::APIModuleInstaller
