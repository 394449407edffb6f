#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Names a scene of the build. In authored content it is the scene's name.
struct SceneReference {
    std::string Name;

    /// The scene's asset key, which also serves as its unique id.
    std::string Path() const { return "scenes/" + Name; }
    /// Whether the build has no such scene.
    bool IsUnsafe() const;
    /// Whether its author marked it as one that is only loaded beside another, which has started what it needs.
    /// Throws `AssetError` for an unknown scene.
    bool IsCompanion() const;
    auto operator<=>(const SceneReference&) const = default;
};

template <>
struct Codec<SceneReference> {
    static void Read(const JsonValue& json, SceneReference& value, const ReadContext&) { value.Name = json.AsText(); }
};

/// A set of nodes that is loaded and unloaded together. Hold it by `Ref<Scene>`.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _reference.Name; }
    const SceneReference& Reference() const { return _reference; }
    std::vector<Ref<Node>> TopNodes() const { return _root->Children(); }

    /// The nearest node of that name, or of that path of names.
    Ref<Node> Find(std::string_view path, Inactive inactive = Inactive::Skip) const;

    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        return _root->GetInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        return _root->GetAllInChildren<T>(inactive);
    }

    /// The hidden parent of the top nodes. A node made under it lands at the top of this scene.
    Node& Root() const { return *_root; }

private:
    SceneReference _reference;
    std::unique_ptr<Node> _root;
};

/// The loaded scenes. Loading always adds a scene beside the others.
namespace Scenes {

/// The names of all scenes of the build, sorted.
std::vector<std::string> Names();

/// Makes the scene's nodes, runs their create and enable callbacks, and raises `Loaded`, all inside the call. The first
/// scene loaded becomes the active one. Throws `AssetError` for an unknown or faulty scene, and loads nothing then.
Ref<Scene> Load(const SceneReference& scene);
/// The same, in the next frame.
Task<Ref<Scene>> LoadAsync(SceneReference scene);
/// Destroys the scene at the end of the frame; the task completes after that. Fails for a scene that is not loaded.
Task<> Unload(SceneReference scene);
Signal<Ref<Scene>>& Loaded();
/// Throws what `Load` would, but runs no behaviour.
void Validate(const SceneReference& scene);

/// Empty when it is not loaded.
Ref<Scene> Get(const SceneReference& scene);
/// The scene that gets new nodes without a parent. While none is loaded, the one of the nodes kept across scenes.
Scene& Active();
void SetActive(Scene& scene);
/// In the order of loading, after the scene of the nodes kept across scenes.
std::vector<Ref<Scene>> All();

/// Searches of all scenes.
Ref<Node> Find(std::string_view path, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : All()) {
        std::ranges::move(scene->FindAll<T>(inactive), std::back_inserter(found));
    }
    return found;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    for (const Ref<Scene>& scene : All()) {
        if (Ref<T> found = scene->Find<T>(inactive)) {
            return found;
        }
    }
    return {};
}

} // namespace Scenes
} // namespace kelmora
