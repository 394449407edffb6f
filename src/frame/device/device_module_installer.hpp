#pragma once

namespace kelmora {

namespace DeviceModuleInstaller {

void Install();
void Initialize();

} // namespace DeviceModuleInstaller

} // namespace kelmora
