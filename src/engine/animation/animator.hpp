#pragma once

#include "engine/animation/clip_driver.hpp"
#include "engine/core/ordered_map.hpp"

#include <set>

namespace kelmora {

/// Taken when all that it states holds. One that states nothing is taken at the end of the clip.
struct AnimatorTransition {
    /// Empty for any state. Without a trigger, it then never leads from `To` to itself.
    std::string From;
    std::string To;
    /// Is used up by the transition.
    std::string Trigger;
    /// Bools that must be true and false.
    std::string If;
    std::string Unless;
    /// How much of the clip must have played: 1 is all of it.
    std::optional<float> ExitTime;
    /// Seconds of cross-fade.
    float Fade = 0;
    KELMORA_MEMBERS(AnimatorTransition, From, To, Trigger, If, Unless, ExitTime, Fade)
};

struct AnimatorClipInfo {
    /// That of its state.
    std::string Name;
    float Length = 0;
    /// Below 1 while it fades in.
    float Weight = 1;
};

/// A state machine of clips, which starts in its first state and takes at most one transition a frame: the first in
/// the list that holds. The new state is current from the start of its fade.
///
/// Bools and triggers may be set at any time, also while it is inactive. Deactivating its node resets it; disabling
/// the component alone freezes it.
class Animator final : public ClipDriver {
public:
    /// With the state's name, exit before enter. A reset leaves its state without a word.
    Signal<const std::string&> StateEntered;
    Signal<const std::string&> StateExited;

    /// A flag, not a counter: it stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _flags.contains(name); }

    const std::string& CurrentState() const;
    AnimatorClipInfo CurrentClip() const;
    /// In lengths of the clip; it goes on past 1.
    float StateProgress() const { return _state ? ClipProgress() : 0; }

    /// Goes straight to a state. Throws for an unknown one.
    void Play(const std::string& state, float fadeSeconds = 0);
    /// Clears the bools and triggers, and goes back to the default pose and the start of the first state.
    void Reset();

private:
    using States = OrderedMap<std::string, std::shared_ptr<AnimationClip>>;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    const States::value_type& StateNamed(const std::string& name) const;
    bool Holds(const AnimatorTransition& transition) const;

    States _states;
    std::vector<AnimatorTransition> _transitions;
    /// Null until it is enabled after a reset.
    const States::value_type* _state = nullptr;
    std::set<std::string, std::less<>> _flags;
    KELMORA_COMPONENT(Animator, Named("States", _states), Named("Transitions", _transitions))
};

} // namespace kelmora
