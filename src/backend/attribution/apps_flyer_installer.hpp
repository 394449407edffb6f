#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::AppsFlyerInstaller {

inline constexpr const char* ADDRESS = "services/af";

/// Throws when the template is missing.
Task<> InstallAsync();
void Initialise();

} // namespace kelmora::AppsFlyerInstaller
