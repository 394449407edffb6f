/*
 * Pays the lap reward and counts the lap when the pawn steps on a start tile, whether it stops
 * there or walks on. Stops are handled separately and release the camera and input without looking
 * at the tile.
 */
#include "board_events/plain/start_tile_board_event.hpp"

#include "board/service/current_board.hpp"
#include "board_events/plain/plain_tile_rewards.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "player/goals/goal_service.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

void StartTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerSteppedOnTile.Add(this, &StartTileBoardEvent::OnPlayerSteppedOnTile);
    Events::Board::PlayerStoppedOnTile.Add(this, &StartTileBoardEvent::OnPlayerStoppedOnTile);
}

void StartTileBoardEvent::Cleanup() {
    Events::Board::PlayerSteppedOnTile.RemoveAll(this);
    Events::Board::PlayerStoppedOnTile.RemoveAll(this);
}

void StartTileBoardEvent::OnPlayerSteppedOnTile(int index) {
    if (_context->Tiles.at(index).Type != TileType::Start) {
        return;
    }
    Services::Get<IHapticService>()->Play(HapticPreset::Rigid);
    Services::Get<IGoalService>()->UpdateGoalProgress(GoalType::LapsCompleted, 1);

    const auto board = CurrentBoard();
    const auto lap = RewardBundle::Create({.Coins = Constants::RewardForLap});
    // The lap bundle always goes through the home tile bonus, and the bundle that comes back is
    // the one paid, shown and counted.
    const auto bundle = board->TileBonuses()->GetHomeTileBonus(index, lap);
    const auto rewards = Services::Get<IRewardService>();
    rewards->ProcessReward(bundle, false, false);
    const int coins = bundle->CoinsWithAllBonuses();
    rewards->SpawnWorldSpaceReward(coins, board->Pin()->GetPosition(), true, true);
    // The prize grows by the coins with bonuses, not by the bare lap reward: 101 coins add 11, as
    // 10.1 is rounded up.
    IncreaseTouristClashAmount(coins);
}

void StartTileBoardEvent::OnPlayerStoppedOnTile() {
    Events::ToggleCameraLock.Raise(false);
    // This also clears the flag by which LocationMiniGameTileBoardEvent recognises an event's
    // lock. An event that takes over the stop has to lock after this, or its lock is undone.
    Events::ToggleInputLock.Raise(false);
}

} // namespace kelmora
