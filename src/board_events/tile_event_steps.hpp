#pragma once

#include "board/model/board_event_result.hpp"
#include "engine/tasks/task.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {
struct MiniGameTheme;
}

/// The steps that the events which take over the screen have in common. Each event takes them in its own order.
namespace kelmora::TileEventSteps {

/// Locks the input and then the camera, with a haptic.
void TakeOver();
/// Releases the input and then the camera, which ends the turn.
void HandBack();

/// Fails when the tile's theme does not load.
Task<std::shared_ptr<MiniGameTheme>> GetTheme(TileType tileType);
/// For an event that got no quiz to ask. While the backend answers, the turn is handed back, as no connection is
/// lost then; else the no-connection popup is shown, and its only button quits the game.
void EndWithoutQuizzes();

/// Flies coins and tickets to their counters. No bundle pays nothing.
void Pay(const std::shared_ptr<RewardBundle>& bundle);

/// What analytics call the event: the name of its popup, or "N/A" without one.
std::string EventString(const std::shared_ptr<IPopupContext>& popupContext);
/// For an event without a quiz.
void ReportStarted(const std::string& eventType);
void ReportCompleted(const std::string& eventType, const BoardEventResult& result);

} // namespace kelmora::TileEventSteps
