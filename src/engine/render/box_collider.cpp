/*
 * Finds where rays enter boxes. Colliders are listed while they are enabled; Raycast walks that
 * list for the nearest entry, and Pick casts the ray under a camera's screen point. Each box is
 * tested in its node's own space, where it lies along the axes however the node is turned or
 * stretched.
 */
#include "engine/render/box_collider.hpp"

#include "engine/scene/enabled_list.hpp"

namespace kelmora {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& world = GetNode().WorldMatrix();
    // A scale of zero on an axis makes the determinant zero, which leaves no inverse; infinite,
    // NaN and denormal ones are turned away too.
    if (!std::isnormal(glm::determinant(world))) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.Origin, 1)) - Center;
    // It is not normalized again, so that distances found in local space hold along the world ray
    // as well: at a scale of 2, origin and direction both shrink by half.
    const Vec3 direction = toLocal * Vec4(ray.Direction, 0);
    const Vec3 extents = glm::abs(Size) * 0.5f;

    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // The ray is in the box where its spans on the three axes overlap. Head on from 5
            // before the centre of a box of size 1, middle is 5 and half is 0.5, so it enters at
            // 4.5 and leaves at 5.5.
            const float middle = -origin[axis] / direction[axis];
            const float half = extents[axis] / std::abs(direction[axis]);
            enter = std::max(enter, middle - half);
            leave = std::min(leave, middle + half);
        } else if (std::abs(origin[axis]) > extents[axis]) {
            return std::nullopt;
        }
    }
    // A negative entry means that the ray starts inside the box or beyond it; an entry after the
    // leaving means that it misses.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::OnEnable() {
    EnabledList<BoxCollider>::Add(this);
}

void BoxCollider::OnDisable() {
    EnabledList<BoxCollider>::Remove(this);
}

std::optional<RaycastHit> Colliders::Raycast(const Ray& ray, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : All()) {
        const Layer layer = collider->GetNode().GetLayer();
        if (layer == Layer::IgnoreRaycast || !layers.Contains(layer)) {
            continue;
        }
        const auto distance = collider->Intersect(ray);
        if (distance && (!nearest || *distance < nearest->Distance)) {
            nearest = RaycastHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

std::optional<RaycastHit> Colliders::Pick(const Camera& camera, Vec2 screenPoint) {
    if (!camera.PixelRect().Contains(screenPoint)) {
        return std::nullopt;
    }
    const auto hit = Raycast(camera.ScreenToRay(screenPoint), camera.Layers);
    // The ray itself has no end, so a hit past the far plane is dropped here.
    return hit && camera.WorldToScreen(hit->Point).z <= camera.Far ? hit : std::nullopt;
}

const std::vector<BoxCollider*>& Colliders::All() {
    return EnabledList<BoxCollider>::All();
}

} // namespace kelmora
