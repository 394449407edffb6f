#pragma once

namespace kelmora {

namespace StoreModuleInstaller {

void Install();
/// Returns at once; a store that is switched on goes on to fetch its products.
void Initialise();

} // namespace StoreModuleInstaller

} // namespace kelmora
