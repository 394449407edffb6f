#pragma once

namespace kelmora {

namespace GoalsModuleInstaller {

void Install();

} // namespace GoalsModuleInstaller

} // namespace kelmora
