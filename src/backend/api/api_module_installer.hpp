#pragma once

namespace kelmora::APIModuleInstaller {

/// Registers the online state, the backend's facade and the version check.
void Install();
/// Starts the background tasks, which from then on need the user service and the popup manager.
void Initialise();
void Uninstall();

} // namespace kelmora::APIModuleInstaller
