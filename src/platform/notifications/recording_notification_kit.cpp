/*
 * Keeps the permission in a file that is read afresh at each question, so an edit counts while the
 * program runs.
 */
#include "platform/notifications/recording_notification_kit.hpp"

#include "engine/files/files.hpp"
#include "engine/tasks/main_thread.hpp"

namespace kelmora {

using Status = NotificationPermissionStatus;

Status RecordingNotificationKit::PermissionStatus() const {
    try {
        const std::string name = Files::ReadText(_permissionFile).value_or("");
        // The trim drops the line break that `Grant` writes. A missing file and an unknown name
        // both end as `NotDetermined`.
        return ParseEnum<Status>(Trim(name)).value_or(Status::NotDetermined);
    } catch (const std::system_error&) {
        return Status::NotDetermined;
    }
}

void RecordingNotificationKit::RequestPermission(const NotificationPermissionRequest& request,
                                                 PermissionAnswer answer) {
    _record.Add("RequestPermission", request);
    // Only an undecided status leads to a grant, so a stored `Denied` survives the request. The
    // status is read again afterwards, so the answer carries what the file holds even when the
    // write failed.
    const Error error = PermissionStatus() == Status::NotDetermined ? Grant() : Error();
    MainThread::Post([answer = std::move(answer), status = PermissionStatus(), error] { answer(status, error); });
}

INotificationKit::Error RecordingNotificationKit::Grant() const {
    try {
        Files::Replace(_permissionFile, EnumName(Status::Authorized) + '\n');
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

void RecordingNotificationKit::Schedule(const LocalNotification& notification, ScheduleAnswer answer) {
    Error error;
    if (IsAuthorized()) {
        _record.Add("Schedule", notification);
    } else {
        // A refused notification leaves no line in the record.
        error = "Notifications are not authorised.";
    }
    MainThread::Post([answer = std::move(answer), error] { answer(error); });
}

} // namespace kelmora
