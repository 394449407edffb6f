/*
 * Pulls another system's particles towards this node, harder as they age, and signals those whose
 * life ends within this step.
 */
#include "engine/particles/particle_attractor.hpp"

#include "engine/time/time.hpp"

namespace kelmora {
namespace {

/// Above 1, a particle covers the way sooner than at an even pace.
constexpr float EAGERNESS = 3;

} // namespace

void ParticleAttractor::Update() {
    if (!Source) {
        return;
    }
    const float seconds = Time::Delta();
    const Vec3 goal = Source->FromWorld(GetNode().Position());
    int arrivals = 0;
    for (Particle& particle : Source->Particles()) {
        const float pull = InverseLerp(FreeShare * particle.Life, particle.Life, particle.Age);
        if (particle.Age + seconds >= particle.Life) {
            ++arrivals;
        } else if (pull > 0) {
            // With a life of 1, a free share of 0.3 and an age of 0.65, the pull is 0.5.
            const float share = Clamp01(EAGERNESS * pull * seconds / (particle.Life - particle.Age));
            particle.Position = Lerp(particle.Position, goal, share);
            particle.Velocity *= 1 - share;
        }
    }
    // Raised after the loop, so that a listener may change the particle list.
    for (int i = 0; i < arrivals; ++i) {
        Attracted.Raise();
    }
}

} // namespace kelmora
