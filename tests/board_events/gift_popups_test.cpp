/*
 * Checks two gifts of the board: a friend's coin, which lies on an empty tile and pays whoever
 * stops there, and the community chest, which counts its coins out in a popup. The coin is played
 * through whole turns, with the cheat setting that puts it on the board. The chest's popup is
 * shown directly with a sum of money, and its context reports what was paid when it closes.
 */
#include "board/events/event_popup_contexts.hpp"
#include "board/props/community_chest.hpp"
#include "board/props/friend_event_coin.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board_events/friend_coin/friend_coin_board_event.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "frame/core/constants.hpp"
#include "platform/settings/settings_store.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup_manager.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using testing::IsSupersetOf;
using testing::Pair;

class FriendCoinTest : public TurnTest {
protected:
    static int CoinTile() {
        const auto coins = Scenes::FindAll<FriendEventCoin>();
        // A wrong count is reported here, and with no coin at all the lookup below throws and ends
        // the test.
        EXPECT_EQ(coins.size(), 1u);
        return coins.at(0)->Tile()->TileIndex();
    }
};

TEST_F(FriendCoinTest, PaysAfterTheEmptyTileAndMovesOn) {
    Game();
    // Set before the board starts, since the coin is looked for as soon as it has.
    Settings().SetInt(Constants::Cheats::FRIENDCOIN_ENABLED, 1);
    StartOnBoard();
    const int tile = CoinTile();
    const int before = Coins();
    RollOnto(tile);
    const double opened = Time::Game();
    // The empty tile pays its own 1000 on landing. The friend's 5000 follows with the popup, which
    // makes the 6000 below.
    EXPECT_EQ(Coins() - before, 1000);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("5K"); });
    // Ends at the first of the two locks to go, so the 5.5 seconds are measured up to that moment.
    Game().WaitUntil([this] { return !IsInputLocked || !IsCameraLocked; });
    EXPECT_NEAR(Time::Game() - opened, 5.5, 0.1);
    EXPECT_EQ(Coins() - before, 6000);
    EXPECT_THAT(Reported("board_event_completed").at(0),
                IsSupersetOf({Pair("event_type", "FriendEvent"), Pair("coin_reward", "5000")}));
    Game().Wait(1);
    EXPECT_NE(CoinTile(), tile);

    RollOnto(CoinTile());
    // Closed early, the popup must not pay its 5000: the 6000 grows by the tile's 1000 alone.
    Services::Get<IPopupManager>()->HideAll();
    WaitForTurn();
    // Longer than the 5.5 seconds of a full showing, so a payment still on its way would have
    // arrived.
    Game().Wait(6);
    EXPECT_EQ(Coins() - before, 7000);
}

TEST_F(FriendCoinTest, ThereIsNoCoinWithoutTheSwitchOrWithoutAFreeEmptyTile) {
    StartOnBoard();
    EXPECT_FALSE(Scenes::Find<FriendEventCoin>());

    // The board's handlers are made anew, and so know no tile.
    CurrentBoard()->Initialize();
    const auto event = std::make_shared<FriendCoinBoardEvent>();
    // A context with nothing in it gives the event no free tile, and it must come through without
    // placing a coin.
    event->Initialize(std::make_shared<BoardContext>());
    Game().Wait(1);
    EXPECT_FALSE(Scenes::Find<FriendEventCoin>());
}

using CommunityChestTest = TurnTest;

TEST_F(CommunityChestTest, CountsItsCoinsOutAndOnlyThenClosesOnATap) {
    StartOnBoard();
    const Ref<Node> chest = Scenes::Find<CommunityChest>()->GetChest();
    const Vec3 home = chest->Position();
    // The chest adds 50000 to the money it is given: 12500 shows as 62.5K, and nothing at all
    // still gives 50K.
    for (const auto& [money, text] : {std::pair(12500, "+62.5K"), std::pair(0, "+50K")}) {
        int paid = 0;
        const auto context = std::make_shared<CommunityChestPopupContext>(Camera::Main(), money);
        // The handler writes to a local of this round, which outlives the popup because the round
        // waits for the turn to come back.
        context->OnClosed.Add([&paid](const auto& result) { paid = result->RewardBundle->BaseCoins(); });
        Services::Get<IPopupManager>()->Show(context, false);
        EXPECT_EQ(Scenes::Find("CommunityChestPopup")->GetInChildren<Canvas>()->Mode(), CanvasMode::Camera);
        Game().Wait(1);
        // This tap falls while the coins are still being counted and must not close the popup. The
        // second, after the full sum is shown, does.
        Game().TapButton("TapToContinue");
        Game().WaitToSee([&](const Sight& sight) { return sight.HasText(text); });
        Game().TapButton("TapToContinue");
        WaitForTurn();
        EXPECT_EQ(paid, money + 50000);
        // Compared exactly and after each round, so the chest may not drift a little with every
        // showing.
        EXPECT_EQ(chest->Position(), home);
    }
}

} // namespace

} // namespace kelmora
