#pragma once

namespace kelmora::CoreModuleInstaller {

void SetDefaultProjectSettings();
/// Registers the background worker and the interaction limiter.
void Install();

} // namespace kelmora::CoreModuleInstaller
