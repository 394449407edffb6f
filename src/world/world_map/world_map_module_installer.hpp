#pragma once

namespace kelmora {

namespace WorldMapModuleInstaller {

void Install();
/// Run by the world map's own scene; the service needs nothing until its popup shows.
inline void Initialise() {}

} // namespace WorldMapModuleInstaller

} // namespace kelmora
