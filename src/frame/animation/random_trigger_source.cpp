/*
 * Rolls at once on being enabled and then at a fixed interval, and delays the triggers that a roll
 * sets off.
 */
#include "frame/animation/random_trigger_source.hpp"

#include "engine/core/cosmetic_random.hpp"
#include "frame/motion/delay.hpp"

namespace kelmora {

void RandomTriggerSource::OnEnable() {
    _isTicking = true;
    const auto roll = [this] { Tick(static_cast<int>(CosmeticRandom::Index(100))); };
    WhileEnabled(CallRepeating(_tickInSeconds, _tickInSeconds, roll));
    roll();
}

void RandomTriggerSource::TriggerAfter(float seconds, const Ref<Animator>& animator, const std::string& trigger) {
    Delay::For(this, seconds).OnComplete([this, animator, trigger] {
        // Checked when the delay ends, as the component or the animator may have changed
        // meanwhile.
        if (_isTicking && animator) {
            animator->SetTrigger(trigger);
        }
    });
}

} // namespace kelmora
