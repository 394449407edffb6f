#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/scene/template.hpp"

namespace kelmora {

/// The top node of each has a `Rendered3DObject` or a `Rendered3DLighting`. The first of a type counts.
struct Rendering3DTemplates final : Asset {
    std::vector<std::shared_ptr<Template>> modelTemplates;
    std::vector<std::shared_ptr<Template>> lightingTemplates;
    KELMORA_MEMBERS(Rendering3DTemplates, modelTemplates, lightingTemplates)
};

struct Rendering3DServiceInfo {
    /// Where the models are made.
    Ref<Node> Parent;
    std::shared_ptr<Rendering3DTemplates> Template;
    Ref<Camera> TextureCamera;
    /// These two serve the scene's preview; each load gets a new texture.
    std::shared_ptr<RenderTarget> FullscreenTexture;
    std::shared_ptr<RenderTarget> Sqr300Texture;
};

} // namespace kelmora
