#include "frame/core/core_module_installer.hpp"

#include "frame/background/background_worker.hpp"
#include "frame/core/impl/interaction_limiter.hpp"
#include "frame/services/services.hpp"

namespace kelmora::CoreModuleInstaller {
namespace {

constexpr float INTERACTION_DELAY = 0.5f;

} // namespace

void SetDefaultProjectSettings() {}

void Install() {
    Services::Add<IBackgroundWorker>(BackgroundWorker::Instantiate());
    Services::Add<IInteractionLimiter>(std::make_shared<InteractionLimiter>(INTERACTION_DELAY));
}

} // namespace kelmora::CoreModuleInstaller
