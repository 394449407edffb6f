/*
 * Works out how a particle looks at its present age, without changing it. ParticleQuad takes size
 * and tint from the curves over life, then picks the picture, applies the flip, and last sways and
 * turns the four corners.
 */
#include "engine/particles/particle.hpp"

#include <numbers>

namespace kelmora {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float SWAYS_PER_SECOND = 0.6f;
/// Seen edge-on, a flipping particle keeps this much of its width and its light.
constexpr float EDGE_WIDTH = 0.3f;
constexpr float EDGE_LIGHT = 0.78f;

} // namespace

float ParticleSettings::TexelsPerUnitAtLargest(const Sprite& sprite) const {
    const float growth = SizeOverLife.IsEmpty() ? 1 : SizeOverLife.Farthest();
    // The size is the picture's longer side.
    const float longest = std::max(std::abs(Size.x), std::abs(Size.y)) * growth;
    const float texels = static_cast<float>(std::max(sprite.PixelSize().x, sprite.PixelSize().y));
    // Without a usable size there is no density to tell, and dividing by it would give infinity or
    // NaN.
    return longest > 0 && std::isfinite(longest) ? texels / longest : 0;
}

ParticleQuad::ParticleQuad(const Particle& particle, const ParticleSettings& settings) {
    // Needs a life above 0, which ParticleSystem::NewParticle ensures.
    const float lived = particle.Age / particle.Life;
    Vec2 size(particle.Size * settings.SizeOverLife.Evaluate(lived, 1));
    Tint = particle.Tint * settings.ColorOverLife.Evaluate(lived);
    Tint.A = Clamp01(Tint.A * settings.AlphaOverLife.Evaluate(lived, 1));

    if (!settings.Sprites.empty()) {
        const size_t frame = TruncateToInt(particle.Age * settings.FramesPerSecond);
        // At 12 frames a second and an age of 0.5 the frame is 6, which with four sprites shows
        // index 2. At 0 frames a second the particle keeps its own sprite.
        Picture = settings.Sprites[(particle.SpriteIndex + frame) % settings.Sprites.size()].get();
        // Scales the longer side to 1, so a picture twice as wide as high gets half the height.
        size *= Picture->Size() / std::max(Picture->Size().x, Picture->Size().y);
    }
    if (particle.Flip != 0) {
        const float facing = std::abs(std::cos(FULL_TURN * (particle.Phase + particle.Age * particle.Flip)));
        const float light = Lerp(EDGE_LIGHT, 1.0f, facing);
        size.x *= std::max(facing, EDGE_WIDTH);
        Tint = Tint * Color{light, light, light, 1};
    }

    const float swing = std::sin(FULL_TURN * (particle.Phase + particle.Age * SWAYS_PER_SECOND));
    // The swing grows over the first second, so that a particle starts out where it was born.
    const Vec2 centre(particle.Sway * swing * Clamp01(particle.Age), 0);
    const float angle = glm::radians(particle.Rotation + particle.Spin * particle.Age);
    const Vec2 right(std::cos(angle), std::sin(angle));
    const Vec2 up(-right.y, right.x);
    for (size_t i = 0; i < Corners.size(); ++i) {
        const Vec2 corner = (PICTURE_CORNERS[i] - 0.5f) * size;
        Corners[i] = centre + right * corner.x + up * corner.y;
    }
}

} // namespace kelmora
