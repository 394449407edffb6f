/*
 * Turns elapsed Unix time into tickets by moving the start of the period forward instead of
 * counting seconds, so a long gap between ticks is made up in one.
 */
#include "player/progression/ticket_generation_system.hpp"

#include "engine/math/math.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

int TicketGenerationState::TimeLeft() const {
    if (LastGenerationTimestamp == 0) {
        return 0;
    }
    const double end = static_cast<double>(LastGenerationTimestamp) + GenerationInterval;
    return std::max(TruncateToInt(end - UnixTime::Seconds()), 0);
}

void TicketGenerationSystem::Tick() {
    int& periodStart = State.LastGenerationTimestamp;
    if (State.IsAtMax()) {
        periodStart = 0;
        return;
    }
    const int64_t now = UnixTime::Seconds();
    if (periodStart == 0) {
        periodStart = static_cast<int>(now);
        return;
    }
    // An interval of 0 brings nothing. A start at 1000, an interval of 60 and a clock at 1150 give
    // 2 periods; the start moves to 1120 and 30 seconds stay counted.
    const int64_t periods = State.GenerationInterval > 0 ? (now - periodStart) / State.GenerationInterval : 0;
    if (periods < 1) {
        return;
    }
    State.Current = static_cast<int>(std::min<int64_t>(State.Current + periods * State.GenerationAmount, State.Max));
    periodStart = State.IsAtMax() ? 0 : static_cast<int>(periodStart + periods * State.GenerationInterval);
}

} // namespace kelmora
