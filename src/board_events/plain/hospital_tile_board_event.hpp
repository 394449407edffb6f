#pragma once

#include "board_events/board_event.hpp"
#include "engine/core/object.hpp"

namespace kelmora {

/// A stop at the hospital asks the roll button for a free roll.
class HospitalTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnPlayerStoppedOnTile();
};

} // namespace kelmora
