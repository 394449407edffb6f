/*
 * Turns a camera's settings and its node's pose into matrices and into conversions between world
 * points and screen pixels. PixelRect gives the aspect and ViewSizeAt the visible size at a
 * distance; WorldToScreen divides by that size and ScreenToWorld multiplies by it, so the two
 * mirror each other. Enabling a camera puts it into the list that Main and All read, and disabling
 * takes it out.
 */
#include "engine/graphics/camera.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/scene/enabled_list.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace kelmora {

Ref<Camera> Camera::Main() {
    const auto& cameras = EnabledList<Camera>::All();
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->IsMain; });
    return found == cameras.rend() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = EnabledList<Camera>::All();
    // False sorts before true, so cameras with a target come first. Equal orders keep the list's
    // own order.
    std::ranges::stable_sort(cameras, {}, [](Camera* camera) { return std::pair(!camera->Target, camera->Order); });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = Target ? Target->Size() : Screen::Size();
    // At least one pixel a side, so that Aspect never divides by zero: 0.001 of 400 pixels rounds
    // to 0 and becomes 1.
    return {glm::round(Viewport.Min * whole), glm::max(glm::round(Viewport.Size * whole), Vec2(1))};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size;
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!Orthographic) {
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far);
    }
    const Vec2 half = ViewSizeAt(0) * 0.5f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // With 60 degrees at distance 10 this is 2 * 10 * tan(30°), about 11.5; an orthographic size
    // of 5 gives 10 at any distance.
    const float height = 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    const Vec2 viewSize = ViewSizeAt(seen.z);
    // In perspective nothing is visible at distance 0, so a point there lands on the viewport's
    // centre instead of dividing by zero.
    const Vec2 fromCenter = viewSize.y == 0 ? Vec2(0) : Vec2(seen) / viewSize;
    const Rect pixels = PixelRect();
    return {pixels.Center() + fromCenter * pixels.Size, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Rect pixels = PixelRect();
    const Vec2 fromCenter = (Vec2(screen) - pixels.Center()) / pixels.Size;
    return GetNode().Position() + GetNode().Rotation() * Vec3(fromCenter * ViewSizeAt(screen.z), screen.z);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, Near});
    return {origin, Normalized(ScreenToWorld({screen, Far}) - origin)};
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

} // namespace kelmora
