#pragma once

#include "engine/assets/asset.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"
#include "engine/time/timed_call.hpp"

namespace kelmora {

/// A behaviour on a node. The node owns it; hold it by `Ref`. End the class with `KELMORA_COMPONENT` so that templates
/// can name it. An error in a callback ends that callback alone and is reported as unhandled.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    /// Throws when the node has none.
    RectTransform& GetRect() const { return _node->GetRect(); }
    /// Switches the whole node; `SetEnabled` switches this component alone.
    void SetActive(bool active) const { _node->SetActive(active); }

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Takes this component off its node at the end of the frame.
    void DestroyComponent();

protected:
    /// Its fields are set. Runs once, also on an inactive node, and before the node is in a scene: for working out
    /// derived state, not for behaviour.
    virtual void OnLoaded() {}
    /// Once, inside the call that first makes the node active, before any `OnEnable` of that call. Parents come first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// After `OnDisable`, if `OnCreate` has run. All that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

    /// These reach enabled components, in the order of `NoticeOrder`, lowest first.
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnLowMemory() {}
    virtual int NoticeOrder() const { return 0; }

    /// These four run on inactive nodes too.
    /// The node's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// The same has happened to a child's.
    virtual void OnChildResized() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The node, or one above it, has a new parent.
    virtual void OnAncestorsChanged() {}

    /// Timed calls in game time that go on while the component is disabled, and end when it is destroyed.
    TimedCall CallAfter(double seconds, std::function<void()> action);
    TimedCall CallRepeating(double firstDelay, double period, std::function<void()> action);

    /// Makes a coroutine or a timed call end when this component is disabled, or at once if it is not enabled now:
    /// `WhileEnabled(Blink())`, `WhileEnabled(CallAfter(1, ...))`. A routine's error is reported as unhandled.
    Task<> WhileEnabled(Task<> routine);
    TimedCall WhileEnabled(TimedCall call);
    /// Ends all that was handed to `WhileEnabled`.
    void StopRoutines();

private:
    friend class Node;
    friend class RectTransform;
    friend class SceneTree;
    friend class TreeBuilder;

    /// Each frame while enabled. The defaults take the component off the list, so that most cost nothing per frame.
    virtual void Update() { _wantsUpdate = false; }
    /// After tweens and animation.
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    bool CanRunRoutines() const { return _isEnabled && !_isDestroyed && _node->ActiveInHierarchy(); }
    Task<> ForgetWhenDone(Task<> routine);
    void CreateIfDue();
    void SyncEnabled();

    Node* _node = nullptr;
    std::vector<Task<>> _routines;
    std::vector<TimedCall> _timedCalls;
    bool _isEnabled = true;
    bool _isLoaded = false;
    bool _isCreated = false;
    bool _isCreating = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _isDestroyed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace kelmora
