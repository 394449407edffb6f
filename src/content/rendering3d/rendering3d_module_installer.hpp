#pragma once

namespace kelmora::Rendering3DModuleInstaller {

void Install();
/// Loads the scene in which the models stand. Models can be loaded from the next update on.
void Initialise();

} // namespace kelmora::Rendering3DModuleInstaller
