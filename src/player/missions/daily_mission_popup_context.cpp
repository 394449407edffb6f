/*
 * Works out the text anew on each call, so a text set from it once doesn't count down.
 */
#include "player/missions/daily_mission_popup_context.hpp"

#include "frame/time/unix_time.hpp"

namespace kelmora {

std::string DailyMissionPopupContext::TimerText() const {
    const std::chrono::seconds left(DateTimeExtensions::SecondsUntilNow(ExpirationTime));
    return (IsClaimed ? "Next quest starts in " : "") + DateTimeExtensions::ToPresentation(left);
}

} // namespace kelmora
