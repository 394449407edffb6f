/*
 * Registers the onboarding service and starts it; Install must run before InitialiseAsync, which
 * fetches the service it added.
 */
#include "world/onboarding/onboarding_module_installer.hpp"

#include "world/onboarding/impl/onboarding_service.hpp"

namespace kelmora {

void OnboardingModuleInstaller::Install() {
    Services::Add<IOnboardingService>(std::make_shared<OnboardingService>());
}

Task<> OnboardingModuleInstaller::InitialiseAsync() {
    return Services::Get<IOnboardingService>()->Initialise();
}

} // namespace kelmora
