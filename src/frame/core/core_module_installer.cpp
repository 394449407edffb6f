/*
 * Holds the start-up steps of the core module: engine-wide input and tween settings, and the
 * services that other modules look up.
 */
#include "frame/core/core_module_installer.hpp"

#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "frame/background/background_worker.hpp"
#include "frame/core/impl/interaction_limiter.hpp"
#include "frame/services/services.hpp"

namespace kelmora::CoreModuleInstaller {
namespace {

constexpr float INTERACTION_DELAY = 0.5f;
constexpr int TWEEN_CAPACITY = 700;
constexpr int SEQUENCE_CAPACITY = 125;

} // namespace

void SetDefaultProjectSettings() {
    Input::SetMultiTouchEnabled(false);
    Tween::SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
}

void Install() {
    // Instantiate refuses a second worker, so a repeated Install throws here, before it gets to
    // the limiter.
    Services::Add<IBackgroundWorker>(BackgroundWorker::Instantiate());
    Services::Add<IInteractionLimiter>(std::make_shared<InteractionLimiter>(INTERACTION_DELAY));
}

} // namespace kelmora::CoreModuleInstaller
