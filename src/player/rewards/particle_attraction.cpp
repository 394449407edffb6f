/*
 * Chains particle effects: the completion of each attraction starts the next one, and an empty
 * queue completes the sequence.
 */
#include "player/rewards/particle_attraction.hpp"

namespace kelmora {

void ParticleAttraction::Run() {
    _particleSystem->Play();
    _attractor->Attracted.Add(this, &ParticleAttraction::OnAttracted);
}

void ParticleAttraction::OnAttracted() {
    // Cleared before raising, because a listener may start an attraction that subscribes to this
    // same attractor.
    _attractor->Attracted.Clear();
    OnComplete.Raise();
}

void ParticleAttractionSequence::AddAttraction(std::shared_ptr<ParticleAttraction> attraction) {
    Require(attraction).OnComplete.Add(this, &ParticleAttractionSequence::PlayNext);
    _queue.push_back(std::move(attraction));
}

void ParticleAttractionSequence::PlayNext() {
    if (_queue.empty()) {
        OnComplete.Raise();
        return;
    }
    _current = std::move(_queue.front());
    _queue.pop_front();
    _current->Run();
}

} // namespace kelmora
