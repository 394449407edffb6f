#pragma once

#include "engine/particles/particle_system.hpp"

namespace kelmora {

/// Draws the particles of a system to its own node, where they vanish: each arrives by the end of its life.
class ParticleAttractor final : public Component {
public:
    Ref<ParticleSystem> Source;
    /// The share of its life for which a particle flies free.
    float FreeShare = 0.3f;
    /// Raised for each particle that arrives.
    Signal<> Attracted;

private:
    void Update() override;

    KELMORA_COMPONENT(ParticleAttractor, Optional(Source), FreeShare)
};

} // namespace kelmora
