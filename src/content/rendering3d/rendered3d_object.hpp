#pragma once

#include "content/rendering3d/rendering3d_service.hpp"
#include "engine/animation/animator.hpp"

namespace kelmora {

/// The base of the models that `IRendering3DService` shows. It lies on the top node of the model's template.
class Rendered3DObject : public Component, public IRendered3DObject {
public:
    RenderedType type = RenderedType::None;
    /// The first one at or below the model.
    Ref<kelmora::Animator> Animator;

    void FireNextTrigger() override;
    /// Only warns when the animator is gone.
    void FireOpenTrigger();

protected:
    void OnLoaded() override;

    KELMORA_COMPONENT(Rendered3DObject, type)
};

/// The lights for the model of the same type.
class Rendered3DLighting final : public Component {
public:
    RenderedType type = RenderedType::None;

    KELMORA_COMPONENT(Rendered3DLighting, type)
};

} // namespace kelmora
