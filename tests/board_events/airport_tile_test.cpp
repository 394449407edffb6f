/*
 * Plays the airport tile's turn and checks the curve that its flight follows. The curve is a plain
 * function of two points and is compared point by point. The turn runs on a board: the pawn is
 * rolled onto the airport, and a listener added at take-off records the tiles it then passes while
 * coins, locks and reports are read. The last test loads the board anew in mid-flight, after which
 * the flight must pay nothing.
 */
#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board_events/airport/flight_path.hpp"
#include "engine/time/time.hpp"
#include "frame/events/events.hpp"
#include "tests/support/turn_test.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

using AirportTileTest = TurnTest;

TEST(FlightPath, IsARaisedHalfCircleBesideTheStraightWay) {
    // For a way of 4 units the inner points lie on a circle of radius 2 about x 2, z 2: the third
    // is at 2 - 1.414 = 0.586. The ends stay above the given points, one unit up.
    const std::vector<Vec3> expected{
        {0, 1, 0}, {0, 1.766f, 2}, {0.586f, 2, 3.414f}, {2, 2, 4}, {3.414f, 2, 3.414f}, {4, 1.556f, 2}, {4, 1, 0}};
    const std::vector<Vec3> path = FlightPath::HalfCircle({0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(path.size(), expected.size());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_LT(glm::distance(path[i], expected[i]), 0.001f) << i;
    }
    // With no distance between the ends there is no direction to bend towards. The exact
    // comparison would also fail on a NaN, which equals nothing.
    EXPECT_EQ(FlightPath::HalfCircle({3, 0, 3}, {3, 0, 3})[3], Vec3(3, 2, 3));
}

TEST_F(AirportTileTest, FliesHomeOverTheTilesBetweenAndPaysTheLapAlone) {
    StartOnBoard();
    const int coins = Coins();
    RollOnto(TileType::Airport);
    const double takeOff = Time::Game();
    std::vector<int> steps;
    Events::Board::PlayerSteppedOnTile.Add(&Listener, [&steps](int index) { steps.push_back(index); });
    // The record already names the start tile at take-off, before the steps over the tiles between
    // are reported.
    EXPECT_EQ(Record()->Value(StatsType::CurrentTileIndex), 0);

    Game().WaitUntil([this] { return !IsInputLocked || !IsCameraLocked; });
    EXPECT_NEAR(Time::Game() - takeOff, 3, 0.05);
    // The airport is tile 31, whose own step came before the listener was added. The flight
    // reports from 33 up to 39 and then 0, where the count wraps.
    EXPECT_THAT(steps, ElementsAre(33, 34, 35, 36, 37, 38, 39, 0));
    EXPECT_EQ(Coins() - coins, 10000);
    EXPECT_TRUE(Reported("board_event_started").empty());
    EXPECT_THAT(Reported("board_event_completed").at(0), Contains(Pair("event_type", "Board")));

    Game().Wait(1.5);
    const auto board = CurrentBoard();
    // Landing on the start reports a step but no stop, so the airport's stays the one stop of the
    // turn.
    EXPECT_THAT(Stops, ElementsAre(31));
    EXPECT_TRUE(board->Camera()->IsWithinDistance(board->Tiles()->GetTile(0)->GetNode(), 1));
    EXPECT_EQ(board->Pin()->GetPawn()->GetNode().LocalScale(), Vec3(1));
    EXPECT_TRUE(Game().Look().HasButton("RollButton"));
}

TEST_F(AirportTileTest, ABoardLoadedInMidFlightHearsNothingOfIt) {
    StartOnBoard();
    const int coins = Coins();
    RollOnto(TileType::Airport);
    Game().Wait(1);
    Await(CurrentBoard()->LoadContent(0));
    // One second of a flight of three has passed, so this wait outlasts what was left of it.
    Game().Wait(3);
    EXPECT_EQ(Coins(), coins);
}

} // namespace

} // namespace kelmora
