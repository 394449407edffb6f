#pragma once

#include "engine/particles/particle_settings.hpp"

namespace kelmora {

struct Particle {
    /// In the emitter's own space or in the world, as its settings say.
    Vec3 Position{0};
    Vec3 Velocity{0};
    /// It is gone once its age reaches its life.
    float Age = 0;
    float Life = 0;
    /// The length of one of the emitter's units in that space.
    float Unit = 1;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Flip = 0;
    float Sway = 0;
    /// Keeps its flip and sway out of step with the others'.
    float Phase = 0;
    Color Tint;
    size_t SpriteIndex = 0;
};

/// A particle as it looks now.
struct ParticleQuad {
    /// Which corner of the picture each of `Corners` is.
    static constexpr std::array<Vec2, 4> PICTURE_CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

    ParticleQuad(const Particle& particle, const ParticleSettings& settings);

    Vec2 Uv(size_t corner) const { return Picture ? Picture->Uv(PICTURE_CORNERS[corner]) : Vec2(0); }

    /// Right and up from the particle's position, as the viewer sees it.
    std::array<Vec2, 4> Corners;
    Color Tint;
    const Sprite* Picture = nullptr;
};

} // namespace kelmora
