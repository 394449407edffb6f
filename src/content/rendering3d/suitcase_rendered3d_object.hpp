#pragma once

#include "content/rendering3d/rendered3d_object.hpp"

namespace kelmora {

class ParticleSystem;

/// Starts its animation by itself.
class SuitcaseRendered3DObject final : public Rendered3DObject {
public:
    /// Sets off its effects.
    void Open();

private:
    void OnCreate() override { FireNextTrigger(); }

    std::vector<Ref<ParticleSystem>> _particleSystems;
    KELMORA_COMPONENT(SuitcaseRendered3DObject, _particleSystems)
};

} // namespace kelmora
