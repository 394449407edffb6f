/*
 * Declares the two start-up steps for the views and the asset addresses they load.
 */
#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::ViewInstaller {

inline constexpr const char* VIEW_MANAGER_KEY = "services/viewManager";
inline constexpr const char* VIEW_REGISTRY_KEY = "services/viewRegistry";

Task<> InstallAsync();
Task<> InitialiseAsync();

} // namespace kelmora::ViewInstaller
