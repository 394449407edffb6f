#pragma once

#include "content/rendering3d/rendered3d_object.hpp"
#include "engine/graphics/camera.hpp"

namespace kelmora {

/// An airplane with cameras of its own, whose views a screen can show beside the main one.
class AreaCompleteAirplaneRendered3DObject final : public Rendered3DObject {
    struct CameraView {
        Ref<kelmora::Camera> Camera;
        std::shared_ptr<RenderTarget> RenderTexture;
        KELMORA_MEMBERS(CameraView, Camera, RenderTexture)
    };

    void OnStart() override;

    std::vector<CameraView> _cameras;
    KELMORA_COMPONENT(AreaCompleteAirplaneRendered3DObject, _cameras)
};

} // namespace kelmora
