#pragma once

namespace kelmora {

/// Reminds a player who stays away: once a day after the game lost the focus, and once a week after.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Asks for permission, once per installation, and clears the last run's reminders.
    virtual void Initialize() = 0;
};

} // namespace kelmora
