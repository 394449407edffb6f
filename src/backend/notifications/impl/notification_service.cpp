/*
 * Schedules a daily and a weekly reminder when the app loses focus, and clears both when the focus
 * returns. Scheduling and clearing meet through two fixed ids. Before any of this can show,
 * permission is needed: `Initialize` requests it if it has to, and every scheduling call checks it
 * again.
 */
#include "backend/notifications/impl/notification_service.hpp"

#include "frame/logging/logger.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/notifications/notification_kit.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"

namespace kelmora {
namespace {

constexpr std::string_view ASKED_PERMISSION_KEY = "asked-for-permission";

// `ClearAllNotifications` cancels by this same id, so a further kind of reminder needs an id of
// its own and a cancel call there.
constexpr const char* DailyNotificationId = "daily_notification_id";
constexpr const char* DailyNotificationTitle = "Vantoro IX";
constexpr const char* DailyNotificationMessage =
    "Come back! Tickets are now fully restored and your journey of the world can continue.";
// Counted from the moment of scheduling, which is when the focus is lost: 86,400 seconds.
constexpr int DailyNotificationDelayInSeconds = UnixTime::DaysInSeconds(1);

constexpr const char* WeeklyNotificationId = "weekly_notification_id";
constexpr const char* WeeklyNotificationTitle = "Vantoro IX";
constexpr const char* WeeklyNotificationMessage = "Have you forgot about us? There’s a lot more to explore still!";
constexpr int WeeklyNotificationDelayInSeconds = UnixTime::DaysInSeconds(7);

std::shared_ptr<INotificationKit> Kit() {
    return Platform::Get<INotificationKit>();
}

// Called with the player's answer. The status is logged even when an error comes with it.
void LogPermissionAnswer(NotificationPermissionStatus status, const INotificationKit::Error& error) {
    Logger().Info("{} Notification permission requested -> status: {}", LogChannel::Notifications, status);
    if (error) {
        Logger().Error("{} Error requesting notification permission: {}", LogChannel::Notifications, *error);
    }
}

} // namespace

void NotificationService::Initialize() {
    RequestPermissionIfNeeded();
    ClearAllNotifications();
}

void NotificationService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ClearAllNotifications();
    } else {
        // Both delays start afresh at each loss of focus: a player who looks in after 20 hours
        // gets the daily reminder a full day after leaving again.
        ScheduleDailyNotification();
        ScheduleWeeklyNotification();
    }
}

bool NotificationService::IsPermissionGranted() {
    return Kit()->IsAuthorized();
}

void NotificationService::RequestPermissionIfNeeded() {
    // The key records that the question was put, not how it was answered. It stays unset when
    // permission was already there or already denied, so a later start may still ask.
    if (Settings().HasKey(ASKED_PERMISSION_KEY) || IsPermissionGranted()) {
        return;
    }
    if (Kit()->PermissionStatus() == NotificationPermissionStatus::Denied) {
        Logger().Info("{} Notification permission has been denied. Please enable it in the device settings.",
                      LogChannel::Notifications);
        return;
    }
    // Stored and saved before the request goes out, so a run that ends while the dialog is open
    // still counts as having asked.
    Settings().SetInt(ASKED_PERMISSION_KEY, 1);
    Settings().Save();
    Kit()->RequestPermission({.Badge = true, .Sound = true, .Alert = true, .ShowPrePermissionDialog = true},
                             LogPermissionAnswer);
}

void NotificationService::ClearAllNotifications() {
    // This takes away what was already shown; pending reminders are cancelled by id below. One
    // scheduled under another id would stay pending.
    Kit()->RemoveAllDelivered();
    CancelNotification(DailyNotificationId);
    CancelNotification(WeeklyNotificationId);
    Logger().Info("{} Cleared all delivered and scheduled notifications.", LogChannel::Notifications);
}

void NotificationService::CancelNotification(const std::string& id) {
    Kit()->CancelScheduled(id);
}

void NotificationService::ScheduleDailyNotification() {
    ScheduleNotification(DailyNotificationId, DailyNotificationTitle, DailyNotificationMessage,
                         DailyNotificationDelayInSeconds);
}

void NotificationService::ScheduleWeeklyNotification() {
    ScheduleNotification(WeeklyNotificationId, WeeklyNotificationTitle, WeeklyNotificationMessage,
                         WeeklyNotificationDelayInSeconds);
}

void NotificationService::ScheduleNotification(const std::string& id, const std::string& title,
                                               const std::string& message, int delayInSeconds) {
    // Checked at each call, because the player can change the permission in the device settings
    // between two calls.
    if (!IsPermissionGranted()) {
        return;
    }
    const LocalNotification notification{.Id = id, .Title = title, .Body = message, .DelaySeconds = delayInSeconds};
    // `id` is copied into the callback, since the string it refers to may be a temporary of the
    // caller that is gone when the kit answers.
    Kit()->Schedule(notification, [id](const INotificationKit::Error& error) {
        if (error) {
            Logger().Error("{} Scheduled notification with ID: {} failed: {}", LogChannel::Notifications, id, *error);
        } else {
            Logger().Info("{} Scheduled notification with ID: {}", LogChannel::Notifications, id);
        }
    });
}

} // namespace kelmora
