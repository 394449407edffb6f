#pragma once

#include "engine/scene/node.hpp"

namespace kelmora {

/// The shake for something heavy that lands on the board.
inline constexpr float IMPACT_SHAKE_SECONDS = 0.7f;
inline constexpr float IMPACT_SHAKE_STRENGTH = 0.032f;

/// The board's view, which follows one point that the player can also drag about.
class ICameraHandler {
public:
    virtual ~ICameraHandler() = default;

    /// Draws the camera's bounds round the loaded tiles, and follows the pawn.
    virtual void Initialize() = 0;
    /// Measured from the point that is followed.
    virtual bool IsWithinDistance(const Node& target, float distance) const = 0;
    /// Glides to the target in half a second. With `asChild` the point then rides along with it, and so must be given
    /// another target before that one is destroyed.
    virtual void SetFollowTarget(Node& target, bool asChild) = 0;
    /// Of the camera itself.
    virtual Vec3 GetPosition() const = 0;
    virtual void Shake(float duration, float strength) = 0;
    virtual void Cleanup() = 0;
    /// Lets the point stay outside the bounds until it next moves.
    virtual void ResetCameraBoundsClampPosition() = 0;
    /// Takes the view back from another virtual camera.
    virtual void PrioritizeCamera() = 0;
};

} // namespace kelmora
