#pragma once

namespace kelmora {

namespace UpgradesModuleInstaller {

void Install();
/// After the progression's and the areas'.
void Initialise();

} // namespace UpgradesModuleInstaller

} // namespace kelmora
