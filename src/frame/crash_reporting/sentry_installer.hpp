#pragma once

namespace kelmora {

namespace SentryInstaller {

void Install();
/// Run it once the experiments have been fetched.
void Initialise();

} // namespace SentryInstaller

} // namespace kelmora
