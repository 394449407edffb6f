#include "backend/analytics/analytics_module_installer.hpp"

#include "backend/analytics/impl/analytics_service.hpp"
#include "engine/files/files.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora::AnalyticsModuleInstaller {

void Install() {
    Services::Add<IAnalyticsService>(std::make_shared<AnalyticsService>());
}

void Initialise() {
    Services::Get<IAnalyticsService>()->Initialize(Platform::Get<AppInfo>()->Version, Files::PersistentDataFolder());
}

} // namespace kelmora::AnalyticsModuleInstaller
