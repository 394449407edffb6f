#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// The tooltip and the screen transitions.
namespace UIModuleInstaller {

inline constexpr const char* TOOLTIP_SERVICE_KEY = "services/tooltoipService";

Task<> InstallAsync();
void Initialise();

} // namespace UIModuleInstaller

} // namespace kelmora
