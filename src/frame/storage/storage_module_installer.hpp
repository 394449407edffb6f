#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace StorageModuleInstaller {

void Install();
Task<> InitializeAsync();

} // namespace StorageModuleInstaller

} // namespace kelmora
