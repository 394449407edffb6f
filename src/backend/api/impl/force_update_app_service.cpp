/*
 * Asks the backend whether this app version has to be updated, with the name that the backend uses
 * for the device's platform.
 */
#include "backend/api/impl/force_update_app_service.hpp"

#include "backend/api/version_api.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora {
namespace {

/// The backend's name for this app on that platform; empty where it has none.
std::string PlatformName(DevicePlatform device) {
    switch (device) {
    case DevicePlatform::Android: return "vevavuzivaved";
    case DevicePlatform::Ios: return "voradarur";
    default: return {};
    }
}

} // namespace

// True means that an update is needed, not that the version is supported. A platform without a
// name or a failed request gives false, so neither makes an update look necessary.
Task<bool> ForceUpdateAppService::CheckSupportedVersion() {
    const auto app = Platform::Get<AppInfo>();
    const std::string platform = PlatformName(app->Device);
    if (platform.empty()) {
        co_return false;
    }
    try {
        co_return co_await Services::Get<IVantoroApi>()->Version().NeedsUpdate(app->Version, platform);
    } catch (const std::exception& error) {
        Logger().Error("UpdateAppCheck FAILED", error);
        co_return false;
    }
}

} // namespace kelmora
