/*
 * Registers the notification service and starts it in a separate step; `Install` must run first,
 * because `Initialise` fetches the service by its interface.
 */
#include "backend/notifications/notification_module_installer.hpp"

#include "backend/notifications/impl/notification_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora::NotificationModuleInstaller {

void Install() {
    Services::Add<INotificationService>(std::make_shared<NotificationService>());
}

void Initialise() {
    Services::Get<INotificationService>()->Initialize();
}

} // namespace kelmora::NotificationModuleInstaller
