#include "content/rendering3d/area_complete_airplane_rendered3d_object.hpp"

namespace kelmora {

void AreaCompleteAirplaneRendered3DObject::OnStart() {
    for (const CameraView& view : _cameras) {
        view.Camera->Target = view.RenderTexture;
        // Until now it would have drawn onto the screen.
        view.Camera->SetEnabled(true);
    }
}

} // namespace kelmora
