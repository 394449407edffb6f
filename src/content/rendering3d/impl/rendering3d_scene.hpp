#pragma once

#include "content/rendering3d/rendering3d_service_info.hpp"

namespace kelmora {

/// The stage for the models, which it hands to the service. Whatever is authored below it is only a preview.
class Rendering3DScene final : public Component {
    void OnCreate() override { GetNode().DestroyChildren(); }
    void OnStart() override;

    std::shared_ptr<Rendering3DTemplates> _templates;
    Ref<Camera> _textureCamera;
    Ref<Node> _previewCanvas;
    std::shared_ptr<RenderTarget> _fullscreenTexture;
    std::shared_ptr<RenderTarget> _sqr300Texture;
    KELMORA_COMPONENT(Rendering3DScene, _templates, _textureCamera, _previewCanvas, _fullscreenTexture, _sqr300Texture)
};

} // namespace kelmora
