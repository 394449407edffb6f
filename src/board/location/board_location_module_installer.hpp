#pragma once

namespace kelmora {

namespace BoardLocationModuleInstaller {

void Install();
/// Run by the location board's own scene.
void Initialise();

} // namespace BoardLocationModuleInstaller

} // namespace kelmora
