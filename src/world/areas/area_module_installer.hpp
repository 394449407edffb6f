#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::AreaModuleInstaller {

void Install();
/// Waits for the cached areas only; the backend's follow.
Task<> InitialiseAsync();

} // namespace kelmora::AreaModuleInstaller
