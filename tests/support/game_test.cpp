/*
 * Starts the game at the first use of `Game` and carries its clock over a stop in `Launch`.
 */
#include "tests/support/game_test.hpp"

#include "engine/time/calendar.hpp"

namespace kelmora {

Driver& GameTest::Game() {
    return _driver ? *_driver : _driver.emplace(Launch);
}

void GameTest::StopGame() {
    if (_driver) {
        _driver->Quit();
        Launch.NowUnixSeconds = ToUnixSeconds(Time::UtcNow()) + 1;
        _driver.reset();
    }
}

Driver& GameTest::RestartGame(int64_t secondsAway) {
    StopGame();
    // An end stored as 1736164811 and 3600 seconds away give a start at 1736168411.
    Launch.NowUnixSeconds = Launch.NowUnixSeconds.value() + secondsAway;
    return Game();
}

} // namespace kelmora
