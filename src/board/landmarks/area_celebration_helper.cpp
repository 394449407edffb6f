/*
 * Sends an invisible target along the spline of the board's tiles and lets the celebration camera
 * follow it. `Show` creates the target and `Hide` destroys it, so the target also tells whether a
 * celebration is running.
 */
#include "board/landmarks/area_celebration_helper.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "engine/animation/spline_follower.hpp"
#include "engine/cameras/virtual_camera.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/motion/spline_extensions.hpp"

namespace kelmora {

namespace {

constexpr float SECONDS_PER_KNOT = 2;
constexpr int LIVE_PRIORITY = 11;
constexpr int RESTING_PRIORITY = 10;

} // namespace

void AreaCelebrationHelper::Show() {
    const auto board = CurrentBoard();
    board->Upgrades()->ShowCelebrations(true);

    const Ref<SplineContainer> spline = board->Tiles()->GetSpline();
    const float nearest = SplineExtensions::GetClosestSplinePercent(*spline, board->Camera()->GetPosition());
    _target = Node::Create("areaCelebrationTarget");
    const Ref<SplineFollower> follower = _target->Add<SplineFollower>([&](SplineFollower& tour) {
        tour.Container = spline;
        tour.PlayOnCreate = false;
        // A spline of 12 knots takes 24 seconds.
        tour.Duration = SECONDS_PER_KNOT * static_cast<float>(spline->KnotCount());
        // Starts the tour at the point nearest to the board's camera, which keeps the change of
        // view short.
        tour.StartOffset = Repeat(nearest, 1);
    });

    _celebrationCamera = Scenes::Find("CelebrationCamera")->Get<VirtualCamera>();
    _celebrationCamera->Follow = _target;
    _celebrationCamera->Priority = LIVE_PRIORITY;
    _celebrationCamera->MakeLive();
    follower->Restart(true);
}

void AreaCelebrationHelper::Hide() {
    if (!_target) {
        return;
    }
    const auto board = CurrentBoard();
    // The camera is handed to the pawn before its target is destroyed.
    _celebrationCamera->Follow = &board->Pin()->GetPawn()->GetNode();
    board->Camera()->PrioritizeCamera();
    _celebrationCamera->Priority = RESTING_PRIORITY;
    board->Upgrades()->ShowCelebrations(false);
    // Empties the field as well, so that a second `Hide` returns early.
    std::exchange(_target, {})->Destroy();
}

} // namespace kelmora
