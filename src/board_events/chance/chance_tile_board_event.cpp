#include "board_events/chance/chance_tile_board_event.hpp"

#include "board/service/current_board.hpp"
#include "board_events/tile_event_steps.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "player/rewards/reward_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

namespace {

ChanceEventType NextKind() {
    return Services::Get<IOnboardingService>()->IsComponentComplete(StatsType::OnboardingChance)
               ? ChanceEventType::Random
               : ChanceEventType::Delay;
}

ChanceEventType TakeNextKind() {
    const ChanceEventType kind = NextKind();
    Services::Get<IOnboardingService>()->SetComponentComplete(StatsType::OnboardingChance);
    return kind;
}

/// Whether the pawn is on its way to another stop.
bool MovePawn(const BoardEventResult& card) {
    const auto pin = CurrentBoard()->Pin();
    if (card.StepChange != 0) {
        pin->Move(card.StepChange);
        return true;
    }
    if (card.TileToWalkTo == TileType::Unknown) {
        return false;
    }
    const int target = pin->GetNextTileIndexByType(card.TileToWalkTo);
    if (target == IBoardQueryHandler::NO_TILE) {
        Logger().Warning("Failed to find target tile of type {}", card.TileToWalkTo);
        return false;
    }
    pin->SetTile(target, true, true);
    return true;
}

} // namespace

void ChanceTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerStoppedOnTile.Add(this, &ChanceTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Add(this, &ChanceTileBoardEvent::OnMoveToInitiated);
    _deckLoading = LoadDeck();
}

// Data alone, whose pictures stay encoded until a card is readied: loaded with the board, it is there for the first
// walk to the tile, however short.
Task<> ChanceTileBoardEvent::LoadDeck() {
    try {
        _deck = co_await Worker::Run([library = &Resources()] { return ChanceDeck::Load(*library); });
    } catch (const std::exception&) {
        // The popup meets the same fault as it draws a card itself, and reports it.
    }
}

void ChanceTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.Remove(this, &ChanceTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Remove(this, &ChanceTileBoardEvent::OnMoveToInitiated);
    _coming = nullptr;
}

// The popup readies its own art, and the card that the showing draws comes along; the rest of the deck is not drawn.
void ChanceTileBoardEvent::OnMoveToInitiated(int index) {
    if (_context->Tiles.at(index).Type != TileType::Chance) {
        return;
    }
    _coming = std::make_shared<ChancePopupContext>(Camera::Main(), NextKind());
    Services::Get<IPopupManager>()->Prepare(PopupType::ChanceEvent, DrawAhead(_coming));
}

Task<Readied> ChanceTileBoardEvent::DrawAhead(std::shared_ptr<ChancePopupContext> coming) {
    co_await _deckLoading;
    // The board may have gone meanwhile, or the pawn set off for another stop.
    if (coming != _coming || _deck.empty()) {
        co_return {};
    }
    coming->Card = ChanceDeck::Draw(_deck, coming->EventType);
    co_return co_await ReadyPictures(ChanceDeck::PicturesOf(*coming->Card), {coming->Card});
}

void ChanceTileBoardEvent::OnPlayerStoppedOnTile() {
    if (CurrentBoard()->Pin()->GetCurrentTile().Type != TileType::Chance) {
        return;
    }
    TileEventSteps::TakeOver();
    const ChanceEventType kind = TakeNextKind();
    _popupContext = _coming && _coming->EventType == kind ? std::exchange(_coming, nullptr)
                                                          : std::make_shared<ChancePopupContext>(Camera::Main(), kind);
    _coming = nullptr;
    // A walk too short for the card to be readied ahead still spares the popup loading the deck in the showing's frame.
    if (!_popupContext->Card && !_deck.empty()) {
        _popupContext->Card = ChanceDeck::Draw(_deck, kind);
    }
    _popupContext->OnClosed.Add(this, &ChanceTileBoardEvent::OnPopupClosed);
    Services::Get<IPopupManager>()->Show(_popupContext, false);
    TileEventSteps::ReportStarted(TileEventSteps::EventString(_popupContext));
    Events::ChanceEventTriggered.Raise();
}

void ChanceTileBoardEvent::OnPopupClosed(const std::shared_ptr<ChancePopupResult>& popupResult) {
    OnEventComplete(popupResult ? popupResult->Result : BoardEventResult{.TileToWalkTo = TileType::Unknown});
}

void ChanceTileBoardEvent::OnEventComplete(BoardEventResult result) {
    result.EventTileType = TileType::Chance;
    TileEventSteps::ReportCompleted(TileEventSteps::EventString(_popupContext), result);
    if (!MovePawn(result)) {
        Events::ToggleInputLock.Raise(false);
    }
    Events::ToggleCameraLock.Raise(false);

    const auto& bundle = result.RewardBundle;
    TileEventSteps::Pay(bundle);
    if (bundle && bundle->BaseCoins() != 0) {
        Services::Get<IRewardService>()->SpawnWorldSpaceReward(bundle->CoinsWithAllBonuses(),
                                                               CurrentBoard()->Pin()->GetPosition(), false, false);
    }
}

} // namespace kelmora
