/*
 * Drives the components' frame callbacks and carries out all deferred destruction. Enabled
 * components are enlisted once, started and updated in the update phase, and dropped from the list
 * after the late update when they need no more frames. Destroy requests only queue up until the
 * destruction phase. There, a doomed tree first gets its last callbacks, then its lives are ended,
 * and only then is its memory freed.
 */
#include "engine/scene/impl/scene_tree.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

SceneTree::SceneTree() {
    // This scene stays at the front of the list, where `Persistent` looks for it, and is never
    // unloaded.
    _scenes.push_back(std::make_unique<Scene>("Persistent"));
    Engine& engine = Engine::Current();
    engine.Schedule(FramePhase::Update, this, [this] { Update(); });
    engine.Schedule(FramePhase::LateUpdate, this, [this] { LateUpdate(); });
    engine.Schedule(FramePhase::Destruction, this, [this] { DestroyDoomed(); });
}

std::vector<Ref<Scene>> SceneTree::All() const {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : _scenes) {
        scenes.emplace_back(scene.get());
    }
    return scenes;
}

Node& SceneTree::ParentOrActiveRoot(const Ref<Node>& parent) const {
    // A parent that was never given has no owner and selects the active root. One that was given
    // but is gone still has an owner, so dereferencing it throws.
    return parent.Life().HasOwner() ? *parent : Active().Root();
}

Scene& SceneTree::AddScene(std::string name, std::unique_ptr<Node> holder) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!_active) {
        _active = &scene;
    }
    // The nodes wake as one, so that every create callback of the scene comes before its first enable.
    Node& root = scene.Root();
    root.SetActive(false);
    while (holder->ChildCount() > 0) {
        // Taking child 0 each time keeps the children in order.
        root.Adopt(holder->Release(*holder->Child(0))).SettleInNewParent();
    }
    root.SetActive(true);
    return scene;
}

Task<> SceneTree::UnloadLater(Scene& scene) {
    if (&scene == &Persistent()) {
        throw std::invalid_argument("The nodes kept across scenes can't be unloaded.");
    }
    return _pendingUnloads.emplace_back(&scene).Done.GetTask();
}

void SceneTree::Enlist(Component& component) {
    if (!std::exchange(component._isListed, true)) {
        _listed.emplace_back(&component);
    }
}

void SceneTree::Update() {
    // The size is read anew in each round, so a component enlisted by another's `OnStart` is
    // started in the same pass. Walking by index survives the growth of the list.
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i].Get();
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            Guarded([&] { component->OnStart(); });
        }
    }
    // The count is fixed here, so components enlisted by an `Update` wait for the next frame,
    // where their `OnStart` comes first.
    for (size_t i = 0, count = _listed.size(); i < count; ++i) {
        Component* component = _listed[i].Get();
        if (component && component->_isLive && component->_isStarted && component->_wantsUpdate) {
            Guarded([&] { component->Update(); });
        }
    }
}

void SceneTree::LateUpdate() {
    for (size_t i = 0, count = _listed.size(); i < count; ++i) {
        Component* component = _listed[i].Get();
        if (component && component->_isLive && component->_isStarted && component->_wantsLateUpdate) {
            Guarded([&] { component->LateUpdate(); });
        }
    }
    // A component that has not started yet stays listed even if it wants no updates, or it would
    // miss its `OnStart`. Clearing `_isListed` for those that leave lets `Enlist` take them again
    // later.
    std::erase_if(_listed, [](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (!component) {
            return true;
        }
        const bool wantsFrames = !component->_isStarted || component->_wantsUpdate || component->_wantsLateUpdate;
        component->_isListed = component->_isLive && wantsFrames;
        return !component->_isListed;
    });
}

void SceneTree::SendQuit() {
    Send([](Component& component) { component.OnApplicationQuit(); });
}

void SceneTree::SendFocus(bool hasFocus) {
    Send([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void SceneTree::SendLowMemory() {
    Send([](Component& component) { component.OnLowMemory(); });
}

void SceneTree::Send(const std::function<void(Component&)>& notice) {
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>();
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->NoticeOrder(); });
    for (const Ref<Component>& component : components) {
        // An earlier notice may have disabled this component.
        if (component->_isLive) {
            Guarded([&] { notice(*component); });
        }
    }
}

void SceneTree::DestroyDoomed() {
    // Callbacks may doom further objects or request unloads, so this repeats until all three lists
    // are empty. Each list is swapped out before its walk, which keeps such additions from
    // disturbing it.
    while (!_doomedComponents.empty() || !_doomedNodes.empty() || !_pendingUnloads.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            // The node may already have gone along with a doomed ancestor.
            if (node) {
                DestroyNow(*node);
            }
        }
        for (const PendingUnload& unload : std::exchange(_pendingUnloads, {})) {
            if (unload.Target) {
                DestroyNow(*unload.Target);
            }
            // The waiting task is completed even when the scene was gone already, as with two
            // requests for one scene.
            unload.Done.SetResult();
        }
    }
}

void SceneTree::DestroyEverything() {
    _pendingUnloads.clear();
    while (_scenes.size() > 1) {
        DestroyNow(*_scenes.back());
    }
    Node& kept = Persistent().Root();
    // The whole persistent tree gets its last callbacks before any of its nodes is freed, so they
    // can still reach each other.
    Retire(kept);
    while (kept.ChildCount() > 0) {
        DestroyNow(*kept.Child(0));
    }
}

void SceneTree::DestroyNow(Scene& scene) {
    Retire(scene.Root());
    EndLives(scene.Root());
    const bool wasActive = _active.Get() == &scene;
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Holding the scene here delays its destructor until the list and `_active` no longer refer to
    // it.
    const std::unique_ptr<Scene> destroyed = std::move(*place);
    _scenes.erase(place);
    if (wasActive) {
        _active = _scenes.size() > 1 ? _scenes.back().get() : nullptr;
    }
}

void SceneTree::DestroyNow(Node& node) {
    Retire(node);
    EndLives(node);
    // A scene's root has no parent and must go through the overload for scenes.
    Node& parent = *node._parent;
    const std::unique_ptr<Node> destroyed = parent.Release(node);
    parent.NotifyChildrenChanged();
}

void SceneTree::DestroyNow(Component& component) {
    Retire({&component});
    component.EndLife();
    Node& node = component.GetNode();
    if (node._rect == &component) {
        node._rect = nullptr;
    }
    const auto place = std::ranges::find(node._components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> destroyed = std::move(*place);
    node._components.erase(place);
    node.Touch();
}

void SceneTree::Retire(Node& node) {
    // From here on `Node::Destroy` does nothing for this node, so it is not queued again.
    node._isDestroying = true;
    node.SetActive(false);
    // The callbacks may add components below the node, which must be retired too.
    for (bool isComplete = false; !isComplete;) {
        auto components = node.GetAllInChildren<Component>(Inactive::Include);
        std::erase_if(components, [](const Ref<Component>& component) { return component->_isDestroyed; });
        isComplete = components.empty();
        Retire(components);
    }
}

// All the components are marked and synced before the first `OnDestroy` runs. A component that was
// never created gets no `OnDestroy`.
void SceneTree::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        component->_isDestroyed = true;
        component->SyncEnabled();
    }
    for (const Ref<Component>& component : components) {
        if (component->_isCreated) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
}

void SceneTree::EndLives(Node& node) {
    for (size_t i = 0; i < node._components.size(); ++i) {
        node._components[i]->EndLife();
    }
    for (size_t i = 0; i < node._children.size(); ++i) {
        EndLives(*node._children[i]);
    }
    node.EndLife();
}

} // namespace kelmora
