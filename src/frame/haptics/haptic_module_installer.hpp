#pragma once

namespace kelmora {

namespace HapticModuleInstaller {

void Install();
void Initialise();

} // namespace HapticModuleInstaller

} // namespace kelmora
