#pragma once

#include "engine/particles/particle_attractor.hpp"
#include "engine/particles/particle_system.hpp"

#include <deque>

namespace kelmora {

/// Plays a particle system, and completes when its first particle reaches the attractor.
class ParticleAttraction final : public Object {
public:
    ParticleAttraction(Ref<ParticleSystem> particleSystem, Ref<ParticleAttractor> attractor)
        : _particleSystem(std::move(particleSystem)), _attractor(std::move(attractor)) {}

    /// At its end it removes every listener of the attractor.
    void Run();

    Signal<> OnComplete;

private:
    void OnAttracted();

    Ref<ParticleSystem> _particleSystem;
    Ref<ParticleAttractor> _attractor;
};

/// Runs attractions one after another, in the order in which they were added.
class ParticleAttractionSequence final : public Object {
public:
    void AddAttraction(std::shared_ptr<ParticleAttraction> attraction);
    void StartSequence() { PlayNext(); }

    Signal<> OnComplete;

private:
    void PlayNext();

    std::deque<std::shared_ptr<ParticleAttraction>> _queue;
    std::shared_ptr<ParticleAttraction> _current;
};

} // namespace kelmora
