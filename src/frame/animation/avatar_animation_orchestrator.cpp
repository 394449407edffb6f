/*
 * Answers a passing roll by picking one trigger at random and scheduling it for every animator in
 * turn.
 */
#include "frame/animation/avatar_animation_orchestrator.hpp"

#include "engine/core/cosmetic_random.hpp"

namespace kelmora {

void AvatarAnimationOrchestrator::Tick(int roll) {
    if (ChanceToTrigger() < roll || _triggers.empty()) {
        return;
    }
    const std::string& trigger = _triggers[CosmeticRandom::Index(_triggers.size())];
    for (size_t i = 0; i < _animators.size(); ++i) {
        // With an offset of 0.5, the third animator waits 1 second.
        TriggerAfter(_offsetInSeconds * static_cast<float>(i), _animators[i], trigger);
    }
}

} // namespace kelmora
