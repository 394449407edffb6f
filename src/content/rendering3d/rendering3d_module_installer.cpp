/*
 * Registers the 3D rendering service and loads its scene; `Install` must come first, because that
 * scene fetches the service when it starts.
 */
#include "content/rendering3d/rendering3d_module_installer.hpp"

#include "content/rendering3d/impl/rendering3d_service.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void Rendering3DModuleInstaller::Install() {
    Services::Add<IRendering3DService>(std::make_shared<Rendering3DService>());
}

void Rendering3DModuleInstaller::Initialise() {
    Scenes::Load({"Rendering3DScene"});
}

} // namespace kelmora
