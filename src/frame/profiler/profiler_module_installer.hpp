#pragma once

namespace kelmora {

namespace ProfilerModuleInstaller {

void Install();
void Uninstall();

} // namespace ProfilerModuleInstaller

} // namespace kelmora
