#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board_events/board_event.hpp"
#include "board_events/chance/chance_deck.hpp"
#include "engine/render/preload.hpp"

namespace kelmora {

/// Draws a chance card and does what it says. A card that moves the pawn leaves the input locked until the pawn's next
/// stop. A player's first card is always a delay.
class ChanceTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    Task<> LoadDeck();
    void OnMoveToInitiated(int index);
    /// Draws the card of the coming showing, and readies what it shows.
    Task<Readied> DrawAhead(std::shared_ptr<ChancePopupContext> coming);
    void OnPlayerStoppedOnTile();
    void OnPopupClosed(const std::shared_ptr<ChancePopupResult>& popupResult);
    void OnEventComplete(BoardEventResult result);

    std::shared_ptr<BoardContext> _context;
    std::shared_ptr<ChancePopupContext> _popupContext;
    /// For the stop that the pawn is on its way to.
    std::shared_ptr<ChancePopupContext> _coming;
    /// Loaded on a worker as the board is set up.
    std::vector<ChanceDeck::Card> _deck;
    Task<> _deckLoading;
};

} // namespace kelmora
