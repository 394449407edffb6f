#pragma once

#include "board/model/board_event_result.hpp"
#include "ui/popups/popup_context.hpp"

/// The steps that the events which take over the screen have in common. Each event takes them in its own order.
namespace kelmora::TileEventSteps {

/// Locks the input and then the camera, with a haptic.
void TakeOver();
/// Releases the input and then the camera, which ends the turn.
void HandBack();

/// Flies coins and tickets to their counters. No bundle pays nothing.
void Pay(const std::shared_ptr<RewardBundle>& bundle);

/// What analytics call the event: the name of its popup, or "N/A" without one.
std::string EventString(const std::shared_ptr<IPopupContext>& popupContext);
/// For an event without a quiz.
void ReportStarted(const std::string& eventType);
void ReportCompleted(const std::string& eventType, const BoardEventResult& result);

} // namespace kelmora::TileEventSteps
