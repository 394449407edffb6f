#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "player/progression/stats_type.hpp"

namespace kelmora {

/// Welcomes a new player and scripts the first rolls.
class IOnboardingService {
public:
    virtual ~IOnboardingService() = default;

    virtual bool IsComplete() const = 0;
    virtual Task<> Initialise() = 0;
    /// Run each time a board scene has been set up.
    virtual void OnBoardLoaded() = 0;
    virtual void SetComponentComplete(StatsType statsType) = 0;
    virtual void CompleteOnboarding() = 0;
    virtual bool IsComponentComplete(StatsType statsType) const = 0;

    Signal<> OnboardingMessageDismissed;
};

} // namespace kelmora
