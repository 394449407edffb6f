#pragma once

namespace kelmora {

namespace DevConsoleInstaller {

void Install();
/// Needs the progression record.
void Initialise();

} // namespace DevConsoleInstaller

} // namespace kelmora
