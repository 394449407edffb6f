#pragma once

namespace kelmora {

/// Counts right answers in a row, from 0 to 5, and adds their bonus to the reward.
class IStreakService {
public:
    virtual ~IStreakService() = default;

    virtual int CurrentStreak() const = 0;
    /// The streak before its last change in this run.
    virtual int PreviousStreak() const = 0;
    virtual void Initialize() = 0;
};

} // namespace kelmora
