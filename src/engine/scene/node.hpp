#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/layer.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kelmora {

class Component;
class RectTransform;
class Scene;

/// Whether a search also looks at nodes that are not active.
enum class Inactive { Skip, Include };

/// Which of its placements a node keeps when it gets a new parent.
enum class Keep { World, Local };

/// A place in the scene tree: a name, a transform, children and components. The tree owns it; hold it by `Ref<Node>`.
///
/// World values are worked out when asked for and kept until the node or an ancestor moves. Searches walk the tree, so
/// keep their results rather than repeating them each frame.
class Node final : public Object {
public:
    ~Node() override;

    /// An active node at its parent's origin and on its layer; without a parent, at the top of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    /// Destroys it with its children and components at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    bool IsDestroying() const { return _isDestroying; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Board/Hud/RollButton".
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    /// Of this node and all below it.
    void SetLayer(Layer layer);

    // Activity

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// The create, enable and disable callbacks of the subtree run inside this call.
    void SetActive(bool active);

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<Node> Parent() const;
    /// The same without a handle, for walks that call no game code.
    Node* ParentOrNull() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    Scene& GetScene() const;
    /// An empty parent means the top of its scene. Along an axis that the parent scales to nothing, a kept world
    /// position becomes 0 and the scale stays as it is.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    /// Moves it to the top of a scene that is never unloaded.
    void KeepAcrossScenes();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Ref<Node> Child(int index) const { return _children.at(index).get(); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The live list, for walks that call no game code.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }
    /// The nearest descendant of that name, active or not. "A/B" is the nearest B below the nearest A.
    Ref<Node> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Transform

    Vec3 LocalPosition() const { return _offset + Vec3(_anchorPoint, 0); }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales above it; exact unless a turned child sits in an unevenly scaled parent.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * AXIS_RIGHT; }
    Vec3 Up() const { return Rotation() * AXIS_UP; }
    Vec3 Forward() const { return Rotation() * AXIS_FORWARD; }
    void LookAt(Vec3 target, Vec3 up = AXIS_UP) { SetRotation(LookRotation(target - Position(), up)); }

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Never NaN: 0 along an axis that is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Change tracking, by which drawing and layout skip what stood still

    /// Differs from its last value when the world matrix may have changed.
    uint32_t WorldVersion() const;
    /// Differs from its last value when this node or one below it was moved, resized, toggled, reordered or touched.
    uint32_t SubtreeVersion() const { return _subtreeVersion; }
    /// Says that the node's look changed in a way that the node itself can't know of.
    void Touch();

    // Components. `T` may be a base class or an interface. A search includes the node itself.

    /// `configure` runs before the component's first callback.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& configure = {}) {
        auto owned = std::make_unique<T>();
        T& component = *owned;
        Attach(std::move(owned));
        if (configure) {
            configure(component);
        }
        Wake(component);
        return &component;
    }

    template <class T>
    Ref<T> Get() const {
        return First(Search<T>(Reach::Self, Inactive::Include, 1));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Search<T>(Reach::Self, Inactive::Include, SIZE_MAX);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First(Search<T>(Reach::Down, inactive, 1));
    }
    /// Depth first, in sibling order. What is skipped is a descendant that is itself switched off, with all below it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Search<T>(Reach::Down, inactive, SIZE_MAX);
    }
    template <class T>
    Ref<T> GetInParent() const {
        return First(Search<T>(Reach::Up, Inactive::Include, 1));
    }
    /// The live list, for walks that call no game code.
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }

    /// Throws for a node without one.
    RectTransform& GetRect() const;
    RectTransform* RectOrNull() const { return _rect; }

private:
    friend class RectTransform;
    friend class Scene;
    friend class SceneTree;
    friend class TreeBuilder;

    enum class Reach { Self, Down, Up };

    struct Match {
        void* Address;
        Lifetime Life;
    };
    using Cast = void* (*)(Component*);

    Node(std::string name, Layer layer);

    template <class T>
    std::vector<Ref<T>> Search(Reach reach, Inactive inactive, size_t limit) const {
        std::vector<Match> matches;
        Collect(reach, inactive, limit, [](auto* component) -> void* { return dynamic_cast<T*>(component); }, matches);
        std::vector<Ref<T>> found;
        for (Match& match : matches) {
            found.emplace_back(static_cast<T*>(match.Address), std::move(match.Life));
        }
        return found;
    }

    template <class T>
    static Ref<T> First(const std::vector<Ref<T>>& found) {
        return found.empty() ? Ref<T>() : found.front();
    }

    void Collect(Reach reach, Inactive inactive, size_t limit, Cast cast, std::vector<Match>& matches) const;
    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);

    void MoveUnder(Node& parent, Keep keep);
    /// Takes a child in without telling anyone; `SettleInNewParent` does that.
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void SettleInNewParent();
    void NotifyChildrenChanged();

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Moved();
    void InvalidateWorld();

    std::string _name;
    Layer _layer;
    Node* _parent = nullptr;
    /// Set on a scene's hidden root only.
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;

    /// The local position is `_offset` from `_anchorPoint`, which is 0 for a node without a rectangle.
    Vec3 _offset{0};
    Vec2 _anchorPoint{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable uint32_t _worldVersion = 0;
    uint32_t _subtreeVersion = 0;

    mutable bool _isWorldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isDestroying = false;
};

} // namespace kelmora
