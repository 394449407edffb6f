#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

/// A box, in its node's own space, that rays and taps can hit.
class BoxCollider final : public Component {
public:
    Vec3 Center{0};
    Vec3 Size{1};

    /// The world box around it, whether or not it is enabled.
    Bounds WorldBounds() const { return Bounds{Center, Size}.Transformed(GetNode().WorldMatrix()); }
    /// How far along the ray it is entered. Never for a ray from inside it, nor while it is scaled to nothing.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    KELMORA_COMPONENT(BoxCollider, Center, Size)
};

struct RaycastHit {
    Ref<BoxCollider> Collider;
    Vec3 Point{0};
    float Distance = 0;
};

/// Each call tries every enabled collider. Those on the layer `IgnoreRaycast` are never hit.
namespace Colliders {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All());
/// The nearest collider that the camera sees at that screen point.
std::optional<RaycastHit> Pick(const Camera& camera, Vec2 screenPoint);
const std::vector<BoxCollider*>& All();

} // namespace Colliders
} // namespace kelmora
