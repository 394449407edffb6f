/*
 * Follows the stop from which the pawn leaves the board for a location once it has passed often
 * enough. The count of passes lives in the player's record, and the tests set it close to the
 * number the area needs and then let the pawn pass. They read the label on the stop, tap it with
 * and without the need met, and check that its handling of a stop leaves locks taken by others in
 * place.
 */
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "frame/events/events.hpp"
#include "tests/support/turn_test.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

namespace {

constexpr int LA = 1;

class LocationEntryTest : public TurnTest {
protected:
    // A reference, so a test can set the count as well as read it. It is fetched at each use
    // because a restart may replace the record behind it.
    static int& Passes() { return Record()->AreaInfo.LocationMiniGameProgress.CurrentUnlocks; }

    static Ref<Tile> Entry() { return CurrentBoard()->Tiles()->GetTile(IndexOf(TileType::LocationMiniGameEntryPoint)); }

    void Pass() {
        // A roll of 2 that ends one tile beyond the entry begins one tile before it, so the pawn
        // steps over the entry and does not stop there.
        RollOnto(Entry()->TileIndex() + 1, 2);
        WaitForTurn();
        Game().Wait(1);
    }
};

TEST_F(LocationEntryTest, CountsPassesPastTheNeedAndThenLeavesOnATap) {
    StartOnBoard(LA);
    const int needed = Services::Get<IAreaService>()->Get(LA)->LocationMiniGameUnlocksNeeded;
    // With a need of n the count goes from n - 2 to n - 1, one short, and the tap below must leave
    // the view on the board.
    Passes() = needed - 2;
    Pass();
    EXPECT_TRUE(Game().Look().HasText(fmt::format("{} / {}", needed - 1, needed)));
    Game().TapButton(Entry()->GetNode().Name());
    Game().Wait(2);
    EXPECT_EQ(Game().Look().View, "Board");

    Pass();
    // The second pass goes beyond the need, from n to n + 1. The count is not capped.
    Pass();
    EXPECT_TRUE(Game().Look().HasText(fmt::format("{} / {}", needed + 1, needed)));
    // The count has to survive the restart, or the tap that follows would not open the location.
    RestartGame();
    StartOnBoard(LA);
    Game().TapButton(Entry()->GetNode().Name());
    Game().WaitToSee([](const Sight& sight) { return sight.View == "BoardLocation"; });
    // Leaving spends the whole count, the pass beyond the need included.
    EXPECT_EQ(Passes(), 0);
}

TEST_F(LocationEntryTest, ATapOnTheStopDoesNothingWhileInputIsLocked) {
    StartOnBoard(LA);
    const int needed = Services::Get<IAreaService>()->Get(LA)->LocationMiniGameUnlocksNeeded;
    Passes() = needed - 1;
    Pass();
    // The button is kept by position, since it cannot be found by name while the input is locked.
    const SeenButton stop = *Game().Look().FindButton(Entry()->GetNode().Name());

    Events::ToggleInputLock.Raise(true);
    EXPECT_FALSE(Game().Look().HasButton(stop.Name));
    Game().Tap(stop.Position);
    Game().Wait(2);
    EXPECT_EQ(Game().Look().View, "Board");
    EXPECT_EQ(Passes(), needed);

    Events::ToggleInputLock.Raise(false);
    // The same point works once unlocked, so the earlier tap failed for the lock and not for its
    // aim.
    Game().Tap(stop.Position);
    Game().WaitToSee([](const Sight& sight) { return sight.View == "BoardLocation"; });
}

TEST_F(LocationEntryTest, ATourOfTheNewTilesLeavesTheCountOnTheStop) {
    StartOnBoard(LA);
    const int needed = Services::Get<IAreaService>()->Get(LA)->LocationMiniGameUnlocksNeeded;
    Passes() = needed - 1;
    Pass();
    const int index = Entry()->TileIndex();
    // Swapping the tile out and back must bring back both the label and the tap on it.
    CurrentBoard()->Tiles()->ToggleSwapTile(index, true);
    Game().Wait(1);
    CurrentBoard()->Tiles()->ToggleSwapTile(index, false);
    Game().Wait(1);
    EXPECT_TRUE(Game().Look().HasText(fmt::format("{0} / {0}", needed)));
    Game().TapButton(Entry()->GetNode().Name());
    Game().WaitToSee([](const Sight& sight) { return sight.View == "BoardLocation"; });
}

TEST_F(LocationEntryTest, LeavesAloneTheLocksThatAnEarlierEventTookOnTheSameStop) {
    StartOnBoard(LA);
    const auto stopOn = [](int index) {
        Events::Board::PlayerSteppedOnTile.Raise(index);
        Events::Board::PlayerStoppedOnTile.Raise(index);
    };
    // On this board only the start and the empty tile come before the entry, so the test adds the event that locks.
    bool takesOver = true;
    Events::ToggleInputLock.Add(&Listener, [&takesOver](bool isLocked) {
        // The exchange lets this happen at the first unlock alone. Were every unlock answered with
        // a new lock, a later unlock by the entry would be hidden. The nested lock comes back here
        // with true and goes no further.
        if (!isLocked && std::exchange(takesOver, false)) {
            Events::ToggleInputLock.Raise(true);
            Events::ToggleCameraLock.Raise(true);
        }
    });
    stopOn(Entry()->TileIndex());
    // The first unlock sets off the new locks. Another unlock by the entry after that would clear
    // them and fail here.
    EXPECT_TRUE(IsInputLocked && IsCameraLocked);
}

} // namespace

} // namespace kelmora
