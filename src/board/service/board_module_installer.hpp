#pragma once

namespace kelmora::BoardModuleInstaller {

void Install();

/// These three run, in this order, at every set-up of the board scene.
void Initialise();
void InstallSceneScope();
void InitialiseSceneScope();

} // namespace kelmora::BoardModuleInstaller
