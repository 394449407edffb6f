#pragma once

namespace kelmora::ExperimentsModuleInstaller {

void Install();
/// Starts this run's one fetch of the experiments and returns at once: until it has come, none is active.
void Initialise();

} // namespace kelmora::ExperimentsModuleInstaller
