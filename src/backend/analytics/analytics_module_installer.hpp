#pragma once

namespace kelmora::AnalyticsModuleInstaller {

void Install();
/// Loads the cache and starts the uploads; the start events follow while the start-up goes on.
void Initialise();

} // namespace kelmora::AnalyticsModuleInstaller
