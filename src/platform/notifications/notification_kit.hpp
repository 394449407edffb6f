#pragma once

#include "engine/json/members.hpp"

#include <boost/describe/enum.hpp>

#include <functional>
#include <optional>
#include <string>

namespace kelmora {

enum class NotificationPermissionStatus { NotDetermined, Denied, Authorized, Provisional };
BOOST_DESCRIBE_ENUM(NotificationPermissionStatus, NotDetermined, Denied, Authorized, Provisional)

struct NotificationPermissionRequest {
    bool Badge = false;
    bool Sound = false;
    bool Alert = false;
    /// Whether the kit explains itself before the system asks.
    bool ShowPrePermissionDialog = false;
    KELMORA_MEMBERS(NotificationPermissionRequest, Badge, Sound, Alert, ShowPrePermissionDialog)
};

struct LocalNotification {
    std::string Id;
    std::string Title;
    std::string Body;
    /// From the moment of scheduling.
    int DelaySeconds = 0;
    bool Repeats = false;
    KELMORA_MEMBERS(LocalNotification, Id, Title, Body, DelaySeconds, Repeats)
};

/// The device's local notifications. Answers come on the main thread, in a later frame, and may outlive the caller.
class INotificationKit {
public:
    using Error = std::optional<std::string>;
    using PermissionAnswer = std::function<void(NotificationPermissionStatus, const Error&)>;
    using ScheduleAnswer = std::function<void(const Error&)>;

    virtual ~INotificationKit() = default;

    bool IsAuthorized() const {
        using enum NotificationPermissionStatus;
        return PermissionStatus() == Authorized || PermissionStatus() == Provisional;
    }

    virtual NotificationPermissionStatus PermissionStatus() const = 0;
    virtual void RequestPermission(const NotificationPermissionRequest& request, PermissionAnswer answer) = 0;
    /// Takes the place of a scheduled one with the same id.
    virtual void Schedule(const LocalNotification& notification, ScheduleAnswer answer) = 0;
    virtual void CancelScheduled(const std::string& id) = 0;
    virtual void RemoveAllDelivered() = 0;
};

} // namespace kelmora
