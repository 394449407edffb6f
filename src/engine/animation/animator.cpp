/*
 * Runs a state machine over clips. Loading binds the clip of every state to the pose, enabling
 * enters a state, and each frame advances the clip before it looks for the first transition that
 * holds. Transitions, resets and direct calls all enter a state through Play, which starts the
 * clip before it raises the signals. The current state points at an entry of the state map, and
 * null stands for the first entry.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/impl/pose.hpp"

namespace kelmora {
namespace {

/// Keeps the rounding of frame times from costing a state one more frame.
constexpr float PROGRESS_TOLERANCE = 1e-5f;

} // namespace

void Animator::OnLoaded() {
    if (_states.empty()) {
        // CurrentState reads the first entry while no state is entered, so the map must not stay
        // empty.
        _states["Idle"] = std::make_shared<AnimationClip>();
    }
    for (const auto& [name, clip] : _states) {
        GetPose().Bind(GetNode(), Require(clip));
    }
    for (AnimatorTransition& transition : _transitions) {
        // Looked up only for the throw, so that an unknown state fails on loading and not when the
        // transition is taken.
        StateNamed(transition.To);
        StateNamed(transition.From.empty() ? transition.To : transition.From);
        if (transition.Trigger.empty() && transition.If.empty() && transition.Unless.empty()) {
            transition.ExitTime = transition.ExitTime.value_or(1);
        }
    }
}

void Animator::OnEnable() {
    GetPose().Invalidate();
    if (!_state) {
        Play(CurrentState());
    }
}

void Animator::OnDisable() {
    if (!GetNode().ActiveInHierarchy()) {
        // As the node is inactive, this leaves the state null, and the next OnEnable enters the
        // first one.
        Reset();
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _flags.emplace(name);
    } else {
        _flags.erase(std::string(name));
    }
}

const std::string& Animator::CurrentState() const {
    return (_state ? *_state : *_states.begin()).first;
}

AnimatorClipInfo Animator::CurrentClip() const {
    const auto& [name, clip] = StateNamed(CurrentState());
    return {name, clip->Length(), ClipWeight()};
}

void Animator::Play(const std::string& state, float fadeSeconds) {
    // Comes first, so that an unknown name throws while the old state is still untouched.
    const auto* entered = &StateNamed(state);
    const auto* left = std::exchange(_state, entered);
    BeginClip(*entered->second, fadeSeconds);
    if (left) {
        Guarded([&] { StateExited.Raise(left->first); });
    }
    // A listener may have sent it elsewhere.
    if (_state == entered) {
        Guarded([&] { StateEntered.Raise(entered->first); });
    }
}

void Animator::Reset() {
    _flags.clear();
    _state = nullptr;
    GetPose().Restore();
    if (IsActiveAndEnabled()) {
        Play(CurrentState());
    }
}

void Animator::Animate(float seconds) {
    AdvanceClip(seconds);
    // An event fired by the advance may have disabled it.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const auto taken = std::ranges::find_if(_transitions, [this](const auto& transition) { return Holds(transition); });
    if (taken != _transitions.end()) {
        // Used up before Play, so that a listener that sets it again keeps it set.
        ResetTrigger(taken->Trigger);
        Play(taken->To, taken->Fade);
    }
}

const Animator::States::value_type& Animator::StateNamed(const std::string& name) const {
    const auto found = _states.find(name);
    if (found == _states.end()) {
        throw AssetError(fmt::format("The animator has no state \"{}\".", name));
    }
    return *found;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    const bool hasTrigger = !transition.Trigger.empty();
    const bool leavesThisState =
        transition.From.empty() ? hasTrigger || transition.To != CurrentState() : transition.From == CurrentState();
    const bool flagsAgree = (!hasTrigger || GetBool(transition.Trigger)) &&
                            (transition.If.empty() || GetBool(transition.If)) && !GetBool(transition.Unless);
    // Progress of 0.999995 already meets an ExitTime of 1. A looping clip counts on, so 2.5 is
    // halfway through its third pass.
    return leavesThisState && flagsAgree && ClipProgress() + PROGRESS_TOLERANCE >= transition.ExitTime.value_or(0);
}

} // namespace kelmora
