#pragma once

#include "platform/temporary_folder.hpp"
#include "tests/support/log_capture.hpp"
#include "tools/drive/driver.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelmora {

/// The real game in a temporary home, seeded and on a fixed date. An unhandled error that the test does not take from
/// `Logged` fails it.
class GameTest : public testing::Test {
protected:
    /// Monday 2025-01-06, 12:00 UTC.
    static constexpr int64_t START_UNIX_SECONDS = 1736164800;

    /// The running game; starts it with `Launch` if it is not running.
    Driver& Game();
    /// Quits as a closed window does. `Launch` then holds the time at which it ended.
    void StopGame();
    /// Starts the game again on the same home, after it was away for so long.
    Driver& RestartGame(int64_t secondsAway = 0);

    LogCapture Logged;
    TemporaryFolder Home;
    Options Launch{.Home = Home.Path(), .Seed = 1, .NowUnixSeconds = START_UNIX_SECONDS};

private:
    std::optional<Driver> _driver;
};

} // namespace kelmora
