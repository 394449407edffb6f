#pragma once

#include "engine/animation/animator.hpp"

namespace kelmora {

/// Rolls a number from 0 to 99 on being enabled and at every tick after that, and may answer with animator triggers.
class RandomTriggerSource : public Component {
protected:
    virtual void Tick(int roll) = 0;

    /// A percentage.
    float ChanceToTrigger() const { return _chanceToTrigger; }
    /// It is dropped if this component is disabled when its time comes.
    void TriggerAfter(float seconds, const Ref<Animator>& animator, const std::string& trigger);

private:
    void OnEnable() override;
    void OnDisable() override { _isTicking = false; }

    int _tickInSeconds = 1;
    float _chanceToTrigger = 1;
    bool _isTicking = false;
    KELMORA_MEMBERS(RandomTriggerSource, _tickInSeconds, _chanceToTrigger)
};

} // namespace kelmora
