#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board_events/board_event.hpp"

namespace kelmora {

/// Opens the purse game behind the sliding doors, and pays what it gives.
class BonusTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnMoveToInitiated(int index);
    void OnPlayerStoppedOnTile(int index);
    void OnPopupClosed(const std::shared_ptr<BonusGamePopupResult>& popupResult);
    void OnEventCompleted(const BoardEventResult& result);

    std::shared_ptr<BoardContext> _context;
    std::shared_ptr<BonusGamePopupContext> _popupContext;
};

} // namespace kelmora
