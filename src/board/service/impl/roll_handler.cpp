/*
 * Carries out a roll: Random draws a number and hands it to Forced, which does the move, the
 * ticket charge and the goal progress for both.
 */
#include "board/service/impl/roll_handler.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/roll/roll_service.hpp"
#include "board/service/current_board.hpp"
#include "board/service/saved_stats.hpp"
#include "frame/events/events.hpp"
#include "player/goals/goal_service.hpp"

namespace kelmora {

int RollHandler::Random(bool freeRoll) {
    const int roll = Services::Get<IRollService>()->GetRoll();
    Forced(roll, freeRoll);
    return roll;
}

void RollHandler::Forced(int roll, bool freeRoll) {
    const auto board = CurrentBoard();
    board->Camera()->SetFollowTarget(board->Pin()->GetPawn()->GetNode(), true);
    Events::ToggleCameraLock.Raise(true);
    // Comes before the ticket and the goal: a roll of 0 makes Move throw, and then neither is
    // touched.
    board->Pin()->Move(roll);
    if (!freeRoll) {
        WithdrawTicket();
    }
    Services::Get<IGoalService>()->UpdateGoalProgress(GoalType::TravelsCompleted, 1);
}

void RollHandler::WithdrawTicket() {
    SavedStats::Add(StatsType::Tickets, -1);
}

} // namespace kelmora
