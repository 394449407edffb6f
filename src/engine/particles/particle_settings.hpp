#pragma once

#include "engine/animation/animation_curve.hpp"
#include "engine/graphics/sprite.hpp"

namespace kelmora {

/// Where particles are born: in a box or ball of `ShapeSize`, on a ring of that size (flat on the ground, or upright in
/// a canvas), or in the node's rectangle.
enum class EmitterShape { Box, Sphere, Ring, Rect };
BOOST_DESCRIBE_ENUM(EmitterShape, Box, Sphere, Ring, Rect)

/// Whether particles move with their emitter, or are left behind.
enum class ParticleSpace { Local, World };
BOOST_DESCRIBE_ENUM(ParticleSpace, Local, World)

struct ParticleBurst {
    float Time = 0;
    int Count = 0;
    KELMORA_MEMBERS(ParticleBurst, Time, Count)
};

/// Each particle draws its own figure between the two. Authored as `[min, max]` or as one number.
using FloatRange = Vec2;

/// Lengths are in the emitter's own units, times in seconds and angles in degrees.
struct ParticleSettings {
    /// Of one round of emitting.
    float Duration = 1;
    bool Loop = false;
    /// Starts as if it had been playing for long.
    bool Prewarm = false;
    float Delay = 0;
    /// Particles a second.
    float Rate = 0;
    /// Particles at the start of each round, and at later times in it.
    int Burst = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 300;
    ParticleSpace Space = ParticleSpace::Local;

    EmitterShape Shape = EmitterShape::Box;
    Vec3 ShapeSize{0};
    Vec3 Direction = AXIS_UP;
    /// How far a particle may head away from the direction; 180 is anywhere.
    float Spread = 180;
    /// Particles head away from the shape's centre instead.
    bool Outward = false;

    FloatRange Life{1};
    FloatRange Speed{0};
    /// The picture's longer side.
    FloatRange Size{1};
    FloatRange Rotation{0};
    /// Degrees a second.
    FloatRange Spin{0};
    /// Turns a second about its own width, as paper flutters and coins flip.
    FloatRange Flip{0};
    /// How far it swings from side to side.
    FloatRange Sway{0};
    Vec3 Gravity{0};
    /// The rate at which it loses speed: at 1, about two thirds a second.
    float Drag = 0;

    /// Each particle picks one of each. Without sprites it is a plain square.
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<Color> Colors;
    /// Above 0, the sprites are the frames of a flipbook.
    float FramesPerSecond = 0;
    /// Adds light in place of covering what is behind.
    bool Additive = false;
    /// Factors, keyed from 0 to 1 over a particle's life.
    AnimationCurve SizeOverLife;
    AnimationCurve AlphaOverLife;
    Curve<Color> ColorOverLife;

    /// The fewest texels of that sprite to one of the emitter's units at which a particle may show it: where the
    /// largest is drawn at the most that it grows. 0 where that can't be told.
    float TexelsPerUnitAtLargest(const Sprite& sprite) const;

    KELMORA_MEMBERS(ParticleSettings, Duration, Loop, Prewarm, Delay, Rate, Burst, Bursts, MaxParticles, Space, Shape,
                    ShapeSize, Direction, Spread, Outward, Life, Speed, Size, Rotation, Spin, Flip, Sway, Gravity, Drag,
                    Sprites, Colors, FramesPerSecond, Additive, SizeOverLife, AlphaOverLife, ColorOverLife)
};

} // namespace kelmora
