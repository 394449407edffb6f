#pragma once

namespace kelmora {

/// Keeps the player from setting off two things with two quick taps. Buttons ask it before they react.
class IInteractionLimiter {
public:
    virtual ~IInteractionLimiter() = default;

    /// False while the last admitted interaction is too recent. A refused one does not lengthen the wait.
    virtual bool TryInteract() = 0;
};

} // namespace kelmora
