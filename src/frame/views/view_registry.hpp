/*
 * Describes, as a loadable asset, a main scene and a list that pairs scenes with their views.
 */
#pragma once

#include "engine/scene/scenes.hpp"
#include "frame/views/view_context.hpp"

namespace kelmora {

struct SceneReferenceToViewType {
    SceneReference Scene;
    std::vector<ViewType> Views;
    KELMORA_MEMBERS(SceneReferenceToViewType, Named("scene", Scene), Named("views", Views))
};

/// Which scene holds which views.
struct ViewRegistry final : Asset {
    SceneReference MainScene;
    // Being a list, it does not itself keep a scene from appearing twice.
    std::vector<SceneReferenceToViewType> SceneToViewType;
    KELMORA_MEMBERS(ViewRegistry, Named("mainScene", MainScene), Named("sceneToViewType", SceneToViewType))
};

} // namespace kelmora
