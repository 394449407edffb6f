/*
 * Hides the preview canvas and hands the service its stage, with this node as the models' parent;
 * without those templates the service's `Load` throws.
 */
#include "content/rendering3d/impl/rendering3d_scene.hpp"

#include "content/rendering3d/rendering3d_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void Rendering3DScene::OnStart() {
    _previewCanvas->SetActive(false);
    Services::Get<IRendering3DService>()->Setup({
        .Parent = &GetNode(),
        .Template = _templates,
        .TextureCamera = _textureCamera,
        .FullscreenTexture = _fullscreenTexture,
        .Sqr300Texture = _sqr300Texture,
    });
}

} // namespace kelmora
