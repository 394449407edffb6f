#pragma once

#include "platform/device_record.hpp"
#include "platform/notifications/notification_kit.hpp"

namespace kelmora {

/// The Linux form: shows nothing, and notes what it is told in "notifications.jsonl". A first request for permission is
/// granted. The file "notification_permission" holds the status by name and stands for the device's settings: write
/// "Denied" into it to play a player who said no.
class RecordingNotificationKit final : public INotificationKit {
public:
    explicit RecordingNotificationKit(const std::filesystem::path& deviceFolder)
        : _record(deviceFolder / "notifications.jsonl"), _permissionFile(deviceFolder / "notification_permission") {}

    NotificationPermissionStatus PermissionStatus() const override;
    void RequestPermission(const NotificationPermissionRequest& request, PermissionAnswer answer) override;
    void Schedule(const LocalNotification& notification, ScheduleAnswer answer) override;
    void CancelScheduled(const std::string& id) override { _record.Add("CancelScheduled", id); }
    void RemoveAllDelivered() override { _record.Add("RemoveAllDelivered"); }

private:
    Error Grant() const;

    DeviceRecord _record;
    std::filesystem::path _permissionFile;
};

} // namespace kelmora
