#pragma once

#include "frame/services/services.hpp"
#include "tests/support/turn_test.hpp"

#include <random>

namespace kelmora {

/// For tests that play on through whatever the game puts before them.
class WholeGameTest : public TurnTest {
protected:
    /// A figure from the environment, for runs by hand that are longer than CI's.
    static int Setting(const char* name, int usual) {
        const char* text = std::getenv(name);
        return text ? std::stoi(text) : usual;
    }

    static bool IsReadyToRoll(const Sight& sight) {
        return sight.View == "Board" && sight.Popups.empty() && sight.HasButton("RollButton");
    }

    /// Presses what the screens offer until the roll button is back. Throws when it never is.
    void PlayOnUntilRoll() {
        constexpr int MOST_LOOKS = 1500;
        constexpr double LOOK_SECONDS = 0.4;
        for (int look = 0; look < MOST_LOOKS; ++look) {
            const Sight sight = Game().Look();
            if (IsReadyToRoll(sight)) {
                return;
            }
            Respond(sight);
            Game().Wait(LOOK_SECONDS);
        }
        throw std::runtime_error("There is no way back to the roll button from " + Game().Look().ToJson());
    }

    /// Plays on to the roll button, taps it and runs until the pawn sets off. Throws when it never does.
    void RollAndSeeThePawnMove() {
        constexpr double PAUSE_BEFORE_ROLL = 0.6;
        constexpr double MOST_SECONDS = 30;
        PlayOnUntilRoll();
        Game().Wait(PAUSE_BEFORE_ROLL);
        const int before = Record()->Value(StatsType::CurrentTileIndex);
        Game().TapButton("RollButton");
        Game().WaitUntil([&] { return Record()->Value(StatsType::CurrentTileIndex) != before; }, MOST_SECONDS);
    }

    /// Taps one of the buttons by chance.
    virtual void Respond(const Sight& sight) {
        if (!sight.Buttons.empty()) {
            Game().Tap(sight.Buttons[Pick(sight.Buttons.size())].Position);
        }
    }

    /// From 0 to below `count`. The player's chance is apart from the game's.
    int Pick(size_t count) { return static_cast<int>(Chance() % count); }

    std::mt19937 Chance{1};
};

} // namespace kelmora
