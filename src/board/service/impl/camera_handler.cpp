/*
 * Ties the scene's board camera to the board: Initialize finds the camera, listens for lock
 * events, fits the camera's bounds round the tiles and makes it follow the pawn. It needs the
 * tiles and the pawn to exist already, since both are read through CurrentBoard.
 */
#include "board/service/impl/camera_handler.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "engine/cameras/virtual_camera.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"
#include "frame/geometry/shape_helper.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr int OUTLINE_POINTS = 24;
constexpr float OUTLINE_SCALE = 1;
constexpr float OUTLINE_ROUNDNESS = 2;

} // namespace

void CameraHandler::Initialize() {
    // Drops an earlier subscription first, so that a second Initialize does not leave the lock
    // event handled twice.
    Cleanup();
    _boardCamera = Scenes::Find<BoardCamera>();
    if (!_boardCamera) {
        Logger().Error("No BoardCamera existing");
        // Without a camera there is no subscription, no bounds and no target.
        return;
    }
    _boardCamera->Cleanup();
    _boardCamera->Initialise();
    Events::ToggleCameraLock.Add(this, &CameraHandler::OnToggleCameraLock);
    GenerateBounds();
    SetFollowTarget(CurrentBoard()->Pin()->GetPawn()->GetNode(), true);
}

void CameraHandler::Cleanup() {
    Events::ToggleCameraLock.RemoveAll(this);
}

void CameraHandler::PrioritizeCamera() {
    _boardCamera->GetCamera()->MakeLive();
}

void CameraHandler::GenerateBounds() {
    std::vector<Vec3> positions;
    for (const Ref<Tile>& tile : CurrentBoard()->Tiles()->GetAllTiles()) {
        positions.push_back(tile->GetNode().Position());
    }
    auto outline = ShapeHelper::GenerateBlobPath(positions, OUTLINE_POINTS, OUTLINE_SCALE, OUTLINE_ROUNDNESS);
    // The offset goes on before the scale; swapping the two steps can give a different outline.
    ShapeHelper::ApplyOffset(outline, _context->Bounds.Offset);
    ShapeHelper::ApplyScale(outline, _context->Bounds.Scale);
    _boardCamera->SetBounds(ShapeHelper::ConvertPathToVector2(outline));
}

} // namespace kelmora
