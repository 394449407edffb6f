#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::ExperimentsModuleInstaller {

void Install();
/// Completes once the experiments are known, or their fetch has failed.
Task<> Initialise();

} // namespace kelmora::ExperimentsModuleInstaller
