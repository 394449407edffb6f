#pragma once

#include "frame/services/services.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

/// Its progress lies in the progression record, and reaches the file with that record's next save.
class OnboardingService final : public IOnboardingService, public IServiceRemovedHandler, public Object {
public:
    bool IsComplete() const override { return IsComponentComplete(StatsType::Onboarding); }
    Task<> Initialise() override;
    void OnBoardLoaded() override;
    void SetComponentComplete(StatsType statsType) override;
    void CompleteOnboarding() override;
    bool IsComponentComplete(StatsType statsType) const override;

private:
    void OnRemoved() override { RestoreRollService(); }

    void ShowWelcomeMessage();
    void RestoreRollService();

    std::shared_ptr<IServiceReplacementToken> _rollServiceReplacementToken;
};

} // namespace kelmora
