/*
 * Answers requests from one rate limiter, so whoever shares the instance also shares the wait
 * after an admitted interaction.
 */
#pragma once

#include "frame/core/interaction_limiter.hpp"
#include "frame/time/timers.hpp"

namespace kelmora {

class InteractionLimiter final : public IInteractionLimiter {
public:
    explicit InteractionLimiter(float interactionDelay) : _limiter(interactionDelay) {}

    bool TryInteract() override { return _limiter.Trigger(); }

private:
    TimerRateLimiter _limiter;
};

} // namespace kelmora
