#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::CoExplorerModuleInstaller {

void Install();
/// Fetches and stores the player's group, if the backend answers.
Task<> InitialiseAsync();

} // namespace kelmora::CoExplorerModuleInstaller
