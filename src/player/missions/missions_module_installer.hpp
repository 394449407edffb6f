#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace MissionsModuleInstaller {

Task<> InstallAsync();
/// After the progression's. It starts day 1, or checks whether the stored day is over.
void Initialise();

} // namespace MissionsModuleInstaller

} // namespace kelmora
