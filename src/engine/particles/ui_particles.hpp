#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora {

/// Draws the `ParticleSystem` on its node as part of a canvas: in the order of the tree, faded and masked like any
/// picture. The system's sprites must share one atlas.
class UiParticles final : public Graphic {
    void OnLoaded() override;
    void LateUpdate() override;
    void BuildMesh(UiMesh& mesh) override;

    Ref<ParticleSystem> _system;
    bool _showsParticles = false;
    KELMORA_COMPONENT(UiParticles)
};

} // namespace kelmora
