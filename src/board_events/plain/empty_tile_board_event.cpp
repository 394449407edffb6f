/*
 * Releases the camera and input on a stop at an empty tile, then builds the reward, pays it and
 * adds to the contest prize. The base reward is a fixed number of coins, which the board's tile
 * bonuses may replace with a richer bundle.
 */
#include "board_events/plain/empty_tile_board_event.hpp"

#include "board/service/current_board.hpp"
#include "board_events/plain/plain_tile_rewards.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

void EmptyTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerStoppedOnTile.Add(this, &EmptyTileBoardEvent::PlayerStoppedOnTile);
}

void EmptyTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.RemoveAll(this);
}

void EmptyTileBoardEvent::PlayerStoppedOnTile(int index) {
    if (_context->Tiles.at(index).Type != TileType::Empty) {
        return;
    }
    Events::ToggleCameraLock.Raise(false);
    Events::ToggleInputLock.Raise(false);

    const auto board = CurrentBoard();
    auto bundle = RewardBundle::Create({.Coins = Constants::RewardForEmptyTile});
    const auto kind = board->TileBonuses()->TryGetRewardType(index);
    const bool hasCoinPile = kind == RewardType::Coins;
    const bool hasTicketPile = kind == RewardType::Tickets;
    // For any other kind, or none, the bundle stays at the base coins.
    if (hasCoinPile || hasTicketPile || kind == RewardType::RewardMultiplier) {
        bundle = board->TileBonuses()->GetEmptyTileBonus(index, bundle);
    }

    const auto rewards = Services::Get<IRewardService>();
    rewards->ProcessReward(bundle, hasCoinPile, hasTicketPile);
    const int coins = bundle->CoinsWithAllBonuses();
    // A coin pile gets no coins spawned at the pin here, though its coins still count below.
    if (!hasCoinPile) {
        rewards->SpawnWorldSpaceReward(coins, board->Pin()->GetPosition(), false, false);
    }
    // Counts the coins with all bonuses: 25 coins add 3 to the prize, as 2.5 is rounded up.
    IncreaseTouristClashAmount(coins);
}

} // namespace kelmora
