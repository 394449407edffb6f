/*
 * Registers the experiments service and later starts its fetch. `Install` must run before
 * `Initialise`, which looks the service up.
 */
#include "backend/experiments/experiments_module_installer.hpp"

#include "backend/experiments/impl/experiments_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora::ExperimentsModuleInstaller {

void Install() {
    Services::Add<IExperimentService>(std::make_shared<ExperimentsService>());
}

void Initialise() {
    Services::Get<IExperimentService>()->UpdateExperiments();
}

} // namespace kelmora::ExperimentsModuleInstaller
