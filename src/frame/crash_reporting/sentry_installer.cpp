/*
 * Puts the decision to close the crash reporter behind a service that Install registers and
 * Initialise looks up, so Install has to come first. The experiment service must be registered by
 * then too, as the check asks it on the spot.
 */
#include "frame/crash_reporting/sentry_installer.hpp"

#include "backend/experiments/experiment_service.hpp"
#include "frame/core/constants.hpp"
#include "frame/crash_reporting/sentry_service.hpp"
#include "frame/services/services.hpp"
#include "platform/platform.hpp"

namespace kelmora {

namespace {

class SentryService final : public ISentryService {
public:
    void DeactivateSDKIfNeeded() override {
        if (!Services::Get<IExperimentService>()->IsActive(Constants::Experiments::SENTRY)) {
            Platform::Get<ICrashReporter>()->Close();
        }
    }
};

} // namespace

void SentryInstaller::Install() {
    Services::Add<ISentryService>(std::make_shared<SentryService>());
}

void SentryInstaller::Initialise() {
    Services::Get<ISentryService>()->DeactivateSDKIfNeeded();
}

} // namespace kelmora
