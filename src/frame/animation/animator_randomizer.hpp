#pragma once

#include "frame/animation/random_trigger_source.hpp"

namespace kelmora {

struct AnimatorRandomizerItem {
    Ref<kelmora::Animator> Animator;
    std::string Trigger;
    float Delay = 0;
    KELMORA_MEMBERS(AnimatorRandomizerItem, Animator, Trigger, Delay)
};

/// Now and then sets all its triggers, each after its own delay.
class AnimatorRandomizer final : public RandomTriggerSource {
    void Tick(int roll) override;

    std::vector<AnimatorRandomizerItem> _items;
    KELMORA_COMPONENT(AnimatorRandomizer, _items)
};

} // namespace kelmora
