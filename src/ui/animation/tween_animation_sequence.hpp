#pragma once

#include "engine/core/signal.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_animation.hpp"

namespace kelmora {

/// Plays the tweens of several `TweenAnimation`s one after another.
class TweenAnimationSequence final : public Component {
public:
    enum class Trigger { Automatic, OnEnabled, Manual };
    BOOST_DESCRIBE_NESTED_ENUM(Trigger, Automatic, OnEnabled, Manual)

    /// Does nothing unless the trigger is `Manual`.
    void Play() { RestartOn(Trigger::Manual); }

    Signal<> SequenceCompleted;

private:
    void OnCreate() override;
    void OnEnable() override { RestartOn(Trigger::OnEnabled); }
    void OnStart() override { RestartOn(Trigger::Automatic); }

    void RestartOn(Trigger occasion) const;

    Trigger trigger = Trigger::Automatic;
    std::vector<Ref<TweenAnimation>> objects;
    Sequence _sequence;
    KELMORA_COMPONENT(TweenAnimationSequence, trigger, objects)
};

} // namespace kelmora
