/*
 * Answers a passing roll by scheduling every item's trigger.
 */
#include "frame/animation/animator_randomizer.hpp"

namespace kelmora {

void AnimatorRandomizer::Tick(int roll) {
    // A chance of 1 passes only roll 0, one in 100.
    if (ChanceToTrigger() < roll + 1) {
        return;
    }
    for (const AnimatorRandomizerItem& item : _items) {
        TriggerAfter(item.Delay, item.Animator, item.Trigger);
    }
}

} // namespace kelmora
