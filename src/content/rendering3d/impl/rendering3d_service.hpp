#pragma once

#include "content/rendering3d/rendered3d_object.hpp"
#include "content/rendering3d/rendering3d_service_info.hpp"
#include "engine/render/preload.hpp"

namespace kelmora {

/// The texture camera draws only while a model is loaded.
class Rendering3DService final : public IRendering3DService {
public:
    std::shared_ptr<RenderTarget> CurrentRenderTexture() const override { return _currentRenderTexture; }
    void Setup(const Rendering3DServiceInfo& info) override { _stage = info; }
    void Ready(RenderedType type) override;
    Ref<IRendered3DObject> Load(RenderedType type, RenderCameraType cameraType, RenderOutputType outputType) override;
    void SetPerspectiveCamera(float fov) override;
    void Unload() override;

private:
    void SetCamera(RenderCameraType cameraType);
    void SetOutput(RenderOutputType outputType);

    Rendering3DServiceInfo _stage;
    Ref<Rendered3DObject> _current;
    Ref<Rendered3DLighting> _currentLighting;
    std::shared_ptr<RenderTarget> _currentRenderTexture;
    /// Held until the next load, or the next readying.
    Task<Readied> _readying;
};

} // namespace kelmora
