/*
 * Keeps a component's callbacks in step with its own switch, its node's activity and its
 * destruction. Changes lead to one place that compares the wanted state with the last one and
 * calls the enable or disable callback only when they differ. Routines and timed calls tied to
 * being enabled are listed here and ended there.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/impl/scene_tree.hpp"

namespace kelmora {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) != enabled) {
        _node->Touch();
        SyncEnabled();
    }
}

void Component::DestroyComponent() {
    SceneTree::Get().DestroyLater(*this);
}

TimedCall Component::CallAfter(double seconds, std::function<void()> action) {
    return TimedCall::After(this, seconds, std::move(action));
}

TimedCall Component::CallRepeating(double firstDelay, double period, std::function<void()> action) {
    return TimedCall::Repeating(this, firstDelay, period, std::move(action));
}

Task<> Component::WhileEnabled(Task<> routine) {
    if (!CanRunRoutines()) {
        routine.Stop();
    } else if (routine.IsRunning()) {
        _routines.push_back(routine);
        ForgetWhenDone(routine);
    }
    return routine;
}

// Merely holding on to a routine that has failed would keep its error from the log.
Task<> Component::ForgetWhenDone(Task<> routine) {
    co_await routine;
    std::erase_if(_routines, std::mem_fn(&Task<>::IsDone));
}

TimedCall Component::WhileEnabled(TimedCall call) {
    if (CanRunRoutines()) {
        // Calls that have run or been cancelled are swept out here, so the list does not grow with
        // each new one.
        std::erase_if(_timedCalls, std::not_fn(&TimedCall::IsPending));
        _timedCalls.push_back(call);
    } else {
        call.Cancel();
    }
    return call;
}

void Component::StopRoutines() {
    // The list is emptied before anything is stopped, so code that stopping sets off can change it
    // without upsetting this loop.
    for (const Task<>& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
    for (TimedCall& call : std::exchange(_timedCalls, {})) {
        call.Cancel();
    }
}

void Component::CreateIfDue() {
    if (!_isCreated && !_isDestroyed && _node->ActiveInHierarchy()) {
        _isCreated = true;
        // While this is set the component cannot go live, so switching it on inside `OnCreate`
        // does not run `OnEnable` early.
        _isCreating = true;
        Guarded([this] { OnCreate(); });
        _isCreating = false;
    }
}

void Component::SyncEnabled() {
    const bool live = _isCreated && !_isCreating && !_isDestroyed && _isEnabled && _node->ActiveInHierarchy();
    // Comes before the early return, since routines may start before the component is live, for
    // instance in `OnCreate`.
    if (!CanRunRoutines()) {
        StopRoutines();
    }
    if (std::exchange(_isLive, live) == live) {
        return;
    }
    if (live) {
        SceneTree::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace kelmora
