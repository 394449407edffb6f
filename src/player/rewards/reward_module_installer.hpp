#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace RewardModuleInstaller {

Task<> InstallAsync();

} // namespace RewardModuleInstaller

} // namespace kelmora
