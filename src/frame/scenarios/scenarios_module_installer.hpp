#pragma once

namespace kelmora {

namespace ScenariosModuleInstaller {

void Install();

} // namespace ScenariosModuleInstaller

} // namespace kelmora
