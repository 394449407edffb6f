#pragma once

namespace kelmora {

namespace SentryInstaller {

void Install();
/// Runs right after the experiments' fetch has been started, before its answer can have come: it finds none active,
/// and closes the reporter.
void Initialise();

} // namespace SentryInstaller

} // namespace kelmora
