#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::AssetsModuleInstaller {

void Install();
/// Starts the bundle cache.
Task<> InitialiseAsync();
bool GetAutoDownloadBundles();

} // namespace kelmora::AssetsModuleInstaller
