#include "engine/cameras/virtual_camera.hpp"

#include "engine/core/engine.hpp"

namespace kelmora {
namespace {

/// The share of a gap that is left after the damping time.
constexpr float CAUGHT_UP = 0.01f;
/// Nearer than this, a following camera is where it is going. A gap that only ever shrinks would move it by a hair in
/// every frame for good, and with it the view that a still board draws from.
constexpr float SETTLED_GAP = 1e-4f;

struct EnabledCameras final : Object {
    std::vector<VirtualCamera*> All;
};

} // namespace

std::vector<VirtualCamera*>& VirtualCamera::AllEnabled() {
    return Engine::System<EnabledCameras>().All;
}

void VirtualCamera::OnEnable() {
    AllEnabled().push_back(this);
    Snap();
}

void VirtualCamera::MakeLive() {
    if (std::erase(AllEnabled(), this) > 0) {
        AllEnabled().push_back(this);
    }
}

void VirtualCamera::Track(float seconds) {
    Node& node = GetNode();
    if (Follow) {
        if (!FollowOffset && !Distance) {
            FollowOffset = node.Position() - Follow->Position();
        }
        const Vec3 goal = Follow->Position() + (FollowOffset ? *FollowOffset : node.Forward() * -*Distance);
        const bool snaps = std::exchange(_shouldSnap, false) || Damping <= 0;
        const float gapLeft = snaps ? 0 : std::pow(CAUGHT_UP, seconds / Damping);
        const Vec3 position = LerpUnclamped(goal, node.Position(), gapLeft);
        node.SetPosition(glm::distance(position, goal) < SETTLED_GAP ? goal : position);
    }
    if (LookAt) {
        node.LookAt(LookAt->Position());
    }
}

} // namespace kelmora
