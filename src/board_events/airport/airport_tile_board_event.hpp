#pragma once

#include "board_events/board_event.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

/// Flies the player from the airport to the start, stepping on the tiles between. The board's scene needs an active
/// node named "Airplane".
class AirportTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnBoardLoaded() { GenerateHalfCircleFlightPath(); }
    void OnPlayerStoppedOnTile(int index);
    void OnLanded();

    const Ref<Node>& Airplane();
    void HideAirplane();
    void GenerateHalfCircleFlightPath();
    void Animate(int index, std::function<void()> completed);
    Sequence AnimateTiles(int index, float totalDuration);

    std::shared_ptr<BoardContext> _context;
    Ref<Node> _airplane;
    std::vector<Vec3> _flightPath;
    Sequence _flight;
};

} // namespace kelmora
