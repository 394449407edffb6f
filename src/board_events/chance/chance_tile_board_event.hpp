#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board_events/board_event.hpp"

namespace kelmora {

/// Draws a chance card and does what it says. A card that moves the pawn leaves the input locked until the pawn's next
/// stop. A player's first card is always a delay.
class ChanceTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnMoveToInitiated(int index);
    void OnPlayerStoppedOnTile();
    void OnPopupClosed(const std::shared_ptr<ChancePopupResult>& popupResult);
    void OnEventComplete(BoardEventResult result);

    std::shared_ptr<BoardContext> _context;
    std::shared_ptr<ChancePopupContext> _popupContext;
};

} // namespace kelmora
