/*
 * Declares the camera side of the board, mostly thin calls passed on to the scene's BoardCamera.
 * Those calls need Initialize to have found that camera first, as they use it without a test.
 */
#pragma once

#include "board/camera/board_camera.hpp"
#include "board/model/board_context.hpp"
#include "board/service/camera_handler.hpp"

namespace kelmora {

class CameraHandler final : public ICameraHandler, public Object {
public:
    explicit CameraHandler(std::shared_ptr<const BoardContext> context) : _context(std::move(context)) {}

    void Initialize() override;
    bool IsWithinDistance(const Node& target, float distance) const override {
        // The limit itself counts as within: at a distance of exactly 5, a limit of 5 gives true.
        return distance >= _boardCamera->GetDistanceTo(target);
    }
    void SetFollowTarget(Node& target, bool asChild) override { _boardCamera->SetFollowTarget(target, asChild); }
    Vec3 GetPosition() const override { return _boardCamera->GetNode().Position(); }
    void Shake(float duration, float strength) override { _boardCamera->Shake(duration, strength); }
    void Cleanup() override;
    void ResetCameraBoundsClampPosition() override { _boardCamera->ResetCameraBoundsClampPosition(); }
    void PrioritizeCamera() override;

private:
    void GenerateBounds();
    // The event carries the locked state and the camera takes the opposite, so true turns panning
    // off.
    void OnToggleCameraLock(bool locked) { _boardCamera->SetPanEnabled(!locked); }

    std::shared_ptr<const BoardContext> _context;
    Ref<BoardCamera> _boardCamera;
};

} // namespace kelmora
