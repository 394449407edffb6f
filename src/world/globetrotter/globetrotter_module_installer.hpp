#pragma once

namespace kelmora::GlobetrotterModuleInstaller {

void Install();
/// From here on, the coins that the player gains count as travel points.
void Initialise();

} // namespace kelmora::GlobetrotterModuleInstaller
