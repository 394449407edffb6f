#pragma once

#include "engine/core/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace kelmora {

/// Owns the scenes, runs the components' frame callbacks, and carries out destruction at the end of each frame.
class SceneTree final : public Object {
public:
    SceneTree();

    static SceneTree& Get() { return Engine::System<SceneTree>(); }

    Scene& Persistent() const { return *_scenes.front(); }
    Scene& Active() const { return _active ? *_active : Persistent(); }
    void SetActive(Scene& scene) { _active = &scene; }
    std::vector<Ref<Scene>> All() const;
    /// Throws for a parent that was given but is gone.
    Node& ParentOrActiveRoot(const Ref<Node>& parent) const;

    /// Makes a scene of the children of `holder`, and activates them.
    Scene& AddScene(std::string name, std::unique_ptr<Node> holder);
    Task<> UnloadLater(Scene& scene);
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyEverything();

    /// Puts a component that was just enabled on the list of those that get frame callbacks.
    void Enlist(Component& component);

    void SendQuit();
    void SendFocus(bool hasFocus);
    void SendLowMemory();

    Signal<Ref<Scene>> SceneLoaded;

private:
    struct PendingUnload {
        Ref<Scene> Target;
        CompletionSource<> Done;
    };

    void Update();
    void LateUpdate();
    void Send(const std::function<void(Component&)>& notice);

    void DestroyDoomed();
    void DestroyNow(Scene& scene);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    static void Retire(Node& node);
    static void Retire(const std::vector<Ref<Component>>& components);
    static void EndLives(Node& node);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::vector<Ref<Component>> _listed;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<PendingUnload> _pendingUnloads;
};

} // namespace kelmora
