/*
 * Joins the reminders to the app's focus changes: one class serves both as the notification
 * service and as the focus handler.
 */
#pragma once

#include "backend/notifications/notification_service.hpp"
#include "frame/services/service_handlers.hpp"

#include <string>

namespace kelmora {

class NotificationService final : public INotificationService, public IApplicationFocusHandler {
public:
    void Initialize() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The methods from here on are static because the class has no fields; what must last is kept
    // in the settings store and the platform's notification kit.
    static bool IsPermissionGranted();
    static void RequestPermissionIfNeeded();
    static void ClearAllNotifications();
    static void CancelNotification(const std::string& id);
    static void ScheduleDailyNotification();
    static void ScheduleWeeklyNotification();
    /// Does nothing without permission.
    static void ScheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                                     int delayInSeconds);
};

} // namespace kelmora
