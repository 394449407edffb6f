#pragma once

namespace kelmora {

/// Turns a roll into a walk, a spent ticket and a counted travel. It does not ask whether there is a ticket.
class IRollHandler {
public:
    virtual ~IRollHandler() = default;

    /// Plays the number that the `IRollService` gives, and returns it.
    virtual int Random(bool freeRoll) = 0;
    virtual void Forced(int roll, bool freeRoll) = 0;
};

} // namespace kelmora
