#pragma once

#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class AnimatedBehaviour;

struct ChildAnimation {
    void Play() const;

    /// Seconds from the parent's start.
    float Delay = 0;
    Ref<AnimatedBehaviour> Behaviour;
    KELMORA_MEMBERS(ChildAnimation, Delay, Behaviour)
};

/// An authored timeline that starts its children at their delays, one an update, and lasts until the last of them ends.
/// Disabling it stops it and cleans up.
class AnimatedBehaviour : public Component {
public:
    /// Starts again from time 0.
    void Play();

    virtual void ApplyInitialValue() = 0;
    /// Its own length, without its children.
    virtual float Duration() const = 0;
    virtual void CleanUp() = 0;

    Signal<> OnAnimationCompleted;
    float TimeElapsed = 0;
    /// True for good once it has begun a repeat.
    bool Looping = false;
    /// Whether the curves are added to the pose at the start, instead of replacing it.
    bool UseRelative = false;

protected:
    virtual void OnPlay() = 0;
    virtual void AnimationUpdate() = 0;

    const std::vector<ChildAnimation>& Children() const { return _children; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float TotalDuration() const;
    void Advance(float time);
    void Finish();

    bool _playOnEnable = false;
    bool _loop = false;
    std::vector<ChildAnimation> _children;
    std::vector<ChildAnimation> _orderedAnimations;
    size_t _childAnimationIndex = 0;
    Tween _tween;
    KELMORA_COMPONENT(AnimatedBehaviour, _playOnEnable, _loop, UseRelative, _children)
};

} // namespace kelmora
