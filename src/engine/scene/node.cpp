/*
 * Implements the scene's node tree: ownership of children and components, activity, transforms and
 * searches. Structural changes come in two halves, a silent relinking by `Adopt` and `Release`,
 * and then `SettleInNewParent`, which notifies components and refreshes activity. World matrices
 * are computed lazily: a move marks the subtree stale, and the next read recomputes what it needs
 * from the parents down. Changes also raise a version counter on the node and all its ancestors,
 * so a look at one node tells whether anything below it changed.
 */
#include "engine/scene/node.hpp"

#include "engine/scene/impl/scene_tree.hpp"
#include "engine/scene/rect_transform.hpp"

namespace kelmora {
namespace {

constexpr float SMALLEST_SCALE = 1e-12f;

/// Divides by a scale; `fallback` stands in along an axis that is scaled to nothing.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // With value (6, 4, 5), scale (2, 0, 1) and a zero fallback the result is (3, 0, 5).
        value[axis] = std::abs(scale[axis]) > SMALLEST_SCALE ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

// Searches breadth first, so a child wins over a grandchild of the same name. The root itself is
// not tested.
Node* FindNearest(const Node& root, std::string_view name) {
    std::vector<const Node*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->OwnedChildren()) {
            if (child->Name() == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Node::Node(std::string name, Layer layer) : _name(std::move(name)), _layer(layer) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& holder = SceneTree::Get().ParentOrActiveRoot(parent);
    Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name), holder._layer)));
    node.SettleInNewParent();
    return &node;
}

void Node::Destroy() {
    // The flag makes repeated calls harmless: a node is queued only once, and not at all when its
    // destruction is already under way.
    if (!std::exchange(_isDestroying, true)) {
        SceneTree::Get().DestroyLater(*this);
    }
}

void Node::DestroyAfter(double seconds) {
    TimedCall::After(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

std::string Node::Path() const {
    const std::string above = ParentOrNull() ? _parent->Path() : std::string();
    return above.empty() ? _name : above + '/' + _name;
}

// Overwrites the layer of every descendant, including those that had one of their own.
void Node::SetLayer(Layer layer) {
    _layer = layer;
    Touch();
    for (const auto& child : _children) {
        child->SetLayer(layer);
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        if (_parent) {
            _parent->NotifyChildrenChanged();
        }
        Touch();
        RefreshActivity();
    }
}

// The whole subtree has its new state before the first callback runs, and every component is asked afresh when its
// turn comes. So a child that a callback hides again is never enabled, and never disabled.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->SyncEnabled();
    }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // A node reads its parent's new state, so parents must be handled before children. If the
    // result is unchanged, nothing below can change either: activating a child of a hidden parent
    // stops here with no component affected.
    const bool active = _activeSelf && (_isSceneRoot || (_parent && _parent->_activeInHierarchy));
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

Ref<Node> Node::Parent() const {
    return ParentOrNull();
}

Scene& Node::GetScene() const {
    const Node* top = this;
    while (top->_parent) {
        top = top->_parent;
    }
    // A tree that has not been planted in a scene has no scene at its top.
    if (!top->_scene) {
        ThrowMissing("Scene");
    }
    return *top->_scene;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    MoveUnder(parent.Life().HasOwner() ? *parent : GetScene().Root(), keep);
}

void Node::KeepAcrossScenes() {
    MoveUnder(SceneTree::Get().Persistent().Root(), Keep::World);
}

void Node::MoveUnder(Node& parent, Keep keep) {
    if (&parent == _parent) {
        return;
    }
    // Without this check the node would become its own ancestor, and every walk up the parents
    // would run forever.
    if (parent.IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("{} can't be put inside itself.", Path()));
    }
    // The world values depend on the old parent, so they must be read before the node is released.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    Node& oldParent = *_parent;
    parent.Adopt(oldParent.Release(*this));
    oldParent.NotifyChildrenChanged();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3. Along an axis
        // where the parent is scaled to nothing, the old local scale stays.
        SetLocalScale(Unscale(scale, parent.WorldScale(), _scale));
    }
    // The callbacks run last, so they see the node at its final place.
    SettleInNewParent();
}

// Links the child without running activity changes or change notifications. For a tree in use the
// caller must follow up with `SettleInNewParent`.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    node.InvalidateWorld();
    if (node._rect) {
        node._rect->Refresh();
    }
    return node;
}

// The child must belong to this node, and the caller becomes its owner. Notifying this node's
// components is also left to the caller.
std::unique_ptr<Node> Node::Release(Node& child) {
    const auto place = _children.begin() + child.SiblingIndex();
    std::unique_ptr<Node> released = std::move(*place);
    _children.erase(place);
    released->_parent = nullptr;
    return released;
}

void Node::SettleInNewParent() {
    _parent->NotifyChildrenChanged();
    // Hidden components are told as well, before activity is refreshed, so a component knows its
    // new ancestors by the time it is enabled.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
        Guarded([&] { component->OnAncestorsChanged(); });
    }
    RefreshActivity();
}

void Node::NotifyChildrenChanged() {
    Touch();
    // Walking by index allows a callback to add components to this node.
    for (size_t i = 0; i < _components.size(); ++i) {
        Guarded([&] { _components[i]->OnChildrenChanged(); });
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

// For "A/B" this takes the nearest A and then the nearest B at any depth below it. There is no
// second try: if that A holds no B, the result is null even when another A does.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* found = FindNearest(*this, path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    const auto from = parent._children.begin() + SiblingIndex();
    const auto to = parent._children.begin() + std::clamp(index, 0, parent.ChildCount() - 1);
    if (from != to) {
        // Moving a to index 2 in [a, b, c, d] rotates the first three places and gives [b, c, a,
        // d]. Moving d to index 1 rotates the last three and gives [a, d, b, c].
        from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
        parent.NotifyChildrenChanged();
    }
}

void Node::SetLocalPosition(Vec3 position) {
    // The position is stored relative to the anchor point: with an anchor at (100, 50), position
    // (120, 40, 0) is kept as (20, -10, 0).
    const Vec3 offset = position - Vec3(_anchorPoint, 0);
    if (std::exchange(_offset, offset) != offset) {
        Moved();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) {
        Moved();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Moved();
    }
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse. Under a parent turned by 90 degrees, a
    // world rotation of 120 degrees about the same axis is stored as 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    // Scales are multiplied axis by axis, without regard to the rotations in between.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Mat4 Node::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    // The columns are the rotated axes, each stretched by its scale, then the position, so a point
    // is scaled first, then rotated, then moved.
    return {Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
            Vec4(LocalPosition(), 1)};
}

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(_isWorldStale, false)) {
        // Asking the parent for its matrix refreshes all stale ancestors first.
        _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        ++_worldVersion;
    }
    return _world;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, the reverse of `LocalMatrix`. An axis
    // scaled to nothing can't be undone and gives 0.
    return Unscale(glm::conjugate(_rotation) * (inParent - LocalPosition()), _scale, Vec3(0));
}

uint32_t Node::WorldVersion() const {
    // The version only rises when the matrix is recomputed, so a pending move must be applied
    // first. Several moves between two reads count as one.
    WorldMatrix();
    return _worldVersion;
}

void Node::Touch() {
    for (Node* node = this; node; node = node->_parent) {
        ++node->_subtreeVersion;
    }
}

void Node::Moved() {
    InvalidateWorld();
    Touch();
}

// A node is only ever fresh when its parent is, so below a stale one all are stale already.
void Node::InvalidateWorld() {
    if (!std::exchange(_isWorldStale, true)) {
        for (const auto& child : _children) {
            child->InvalidateWorld();
        }
    }
}

RectTransform& Node::GetRect() const {
    if (!_rect) {
        throw MissingObjectError(fmt::format("{} has no RectTransform.", Path()));
    }
    return *_rect;
}

// The starting node is searched even if it is inactive. Downwards, hidden children are skipped
// with their subtrees unless inactive ones are included; upwards, activity plays no part.
void Node::Collect(Reach reach, Inactive inactive, size_t limit, Cast cast, std::vector<Match>& matches) const {
    for (const auto& component : _components) {
        if (void* address = matches.size() < limit ? cast(component.get()) : nullptr) {
            matches.push_back({address, component.get()});
        }
    }
    if (reach == Reach::Up && _parent && matches.size() < limit) {
        _parent->Collect(reach, inactive, limit, cast, matches);
    }
    for (size_t i = 0; reach == Reach::Down && i < _children.size() && matches.size() < limit; ++i) {
        if (_children[i]->_activeSelf || inactive == Inactive::Include) {
            _children[i]->Collect(reach, inactive, limit, cast, matches);
        }
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        // A second rect transform is refused before it enters the list, and is destroyed as the
        // exception leaves.
        if (_rect) {
            throw std::logic_error(fmt::format("{} has a RectTransform already.", Path()));
        }
        _rect = rect;
    }
    _components.push_back(std::move(component));
    Touch();
}

// Takes a single component through the steps that a built tree goes through as a whole: loaded,
// then created, then enabled.
void Node::Wake(Component& component) {
    component._isLoaded = true;
    component.OnLoaded();
    component.CreateIfDue();
    component.SyncEnabled();
}

} // namespace kelmora
