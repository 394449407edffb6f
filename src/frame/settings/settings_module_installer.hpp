#pragma once

namespace kelmora {

namespace SettingsModuleInstaller {

void Install();
void Initialize();

} // namespace SettingsModuleInstaller

} // namespace kelmora
