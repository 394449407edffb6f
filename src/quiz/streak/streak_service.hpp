#pragma once

namespace kelmora {

/// Counts right answers in a row, from 0 to 5, and adds their bonus to the reward.
class IStreakService {
public:
    virtual ~IStreakService() = default;

    virtual int CurrentStreak() const = 0;
    /// The streak before its last change in this run.
    virtual int PreviousStreak() const = 0;
    /// Starts to follow the quiz service's verdicts.
    virtual void Initialize() = 0;

    /// What a right and a wrong answer do to it, for the debug panel.
    virtual void IncreasePlayerStreak() = 0;
    virtual void ResetPlayerStreak() = 0;
};

} // namespace kelmora
