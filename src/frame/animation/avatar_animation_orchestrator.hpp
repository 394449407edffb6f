#pragma once

#include "frame/animation/random_trigger_source.hpp"

namespace kelmora {

/// Now and then sends one of its triggers along a row of avatars, like a wave. It fires one percentage point more often
/// than its chance says.
class AvatarAnimationOrchestrator final : public RandomTriggerSource {
    void Tick(int roll) override;

    std::vector<std::string> _triggers;
    std::vector<Ref<Animator>> _animators;
    float _offsetInSeconds = 1;
    KELMORA_COMPONENT(AvatarAnimationOrchestrator, _triggers, _animators, _offsetInSeconds)
};

} // namespace kelmora
