/*
 * Links a bonus tile to the purse game. A move towards such a tile readies the doors and the popup
 * ahead of time; the stop then takes over the tile event steps and starts the doors, whose
 * completed way in opens the popup. Closing the popup hands the steps back, reports the result and
 * pays it. The popup context is kept from the stop until the report, as both reports are named
 * after it.
 */
#include "board_events/bonus/bonus_tile_board_event.hpp"

#include "board/service/current_board.hpp"
#include "board_events/tile_event_steps.hpp"
#include "frame/events/events.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"

namespace kelmora {

void BonusTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerStoppedOnTile.Add(this, &BonusTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Add(this, &BonusTileBoardEvent::OnMoveToInitiated);
}

void BonusTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.Remove(this, &BonusTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Remove(this, &BonusTileBoardEvent::OnMoveToInitiated);
}

void BonusTileBoardEvent::OnMoveToInitiated(int index) {
    // The index is the tile the move is aimed at, so the loading can begin while the pawn is still
    // on its way.
    if (_context->Tiles.at(index).Type != TileType::Bonus) {
        return;
    }
    const auto popups = Services::Get<IPopupManager>();
    ReadyDoorsFor(TileType::Bonus);
    popups->Prepare(PopupType::BonusGame);
}

void BonusTileBoardEvent::OnPlayerStoppedOnTile(int index) {
    if (CurrentBoard()->Pin()->GetCurrentTile().Type != TileType::Bonus) {
        return;
    }
    // First, since another event's popup releases the locks as it closes.
    Services::Get<IPopupManager>()->HideAll();
    TileEventSteps::TakeOver();
    _popupContext = std::make_shared<BonusGamePopupContext>();
    _popupContext->OnClosed.Add(this, &BonusTileBoardEvent::OnPopupClosed);
    TileEventSteps::ReportStarted(TileEventSteps::EventString(_popupContext));

    const auto doors = std::make_shared<SlidingDoorsTransitionContext>(_context->Tiles.at(index).Type);
    // The callback holds the popup context itself and needs nothing from this object when the
    // doors have shut.
    doors->TransitionInCompleted.Add([popup = _popupContext] {
        Services::Get<ITransitionService>()->TransitionOut();
        Services::Get<IPopupManager>()->Show(popup, false);
    });
    Services::Get<ITransitionService>()->TransitionIn(doors);
}

void BonusTileBoardEvent::OnPopupClosed(const std::shared_ptr<BonusGamePopupResult>& popupResult) {
    // The reward may be null in two ways: the popup closed without a result, or no purse was
    // opened.
    OnEventCompleted(
        {.EventTileType = TileType::Bonus, .RewardBundle = popupResult ? popupResult->RewardBundle : nullptr});
}

void BonusTileBoardEvent::OnEventCompleted(const BoardEventResult& result) {
    TileEventSteps::HandBack();
    TileEventSteps::ReportCompleted(TileEventSteps::EventString(_popupContext), result);
    // Cleared only after the report above has read it.
    _popupContext = nullptr;
    TileEventSteps::Pay(result.RewardBundle);
}

} // namespace kelmora
