/*
 * Plays the bonus tile's game of nine purses through its endings: the attempts used up, the grand
 * prize found, the prize claimed early, and the popup closed from outside. OpenGame must come
 * before Pick and Collect, as it fills the map from amount to purse that both look in. Collect
 * waits for the end of the game, taps the result away and compares the coins.
 */
#include "board_events/bonus/floating_bonus.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/services/services.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup_manager.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using testing::IsSupersetOf;
using testing::Pair;

class BonusTileTest : public TurnTest {
protected:
    void OpenGame() {
        RollOnto(TileType::Bonus);
        const Sight sight =
            Game().WaitToSee([](const Sight& seen) { return seen.Buttons.size() == 9 && seen.Popups.size() == 1; });
        EXPECT_TRUE(sight.HasText("Travel Bonus") && sight.HasText("Attempts left: 3"));
        EXPECT_TRUE(sight.HasText("Choose a purse and try to hit the grand prize of 9000!"));
        // The purses are looked up anew for each game, and picked by amount, so a test need not
        // know where an amount lies.
        Purses.clear();
        for (const Ref<FloatingBonus>& purse : Scenes::FindAll<FloatingBonus>()) {
            Purses[purse->GetAmount()] = purse;
        }
        // Two purses of one amount would share a key and leave fewer than nine entries, so this
        // also shows that the amounts differ.
        ASSERT_EQ(Purses.size(), 9u);
    }

    void Pick(int amount) { Game().TapButton(Purses.at(amount)->GetNode().Name()); }

    void Collect(int amount) {
        // Read before the result is awaited, so the payment is counted whether it comes before the
        // tap or after it.
        const int before = Coins();
        const Sight sight = Game().WaitToSee([](const Sight& seen) { return seen.HasButton("TapToContinue"); });
        EXPECT_TRUE(sight.HasText(fmt::format("You won {} travel coins!", amount)));
        // The purse that pays must have moved to the middle of the rows, to within one unit.
        EXPECT_LT(glm::distance(Purses.at(amount)->GetNode().Position(), Scenes::Find("Rows")->Position()), 1);
        Game().TapButton("TapToContinue");
        WaitForTurn();
        EXPECT_EQ(Coins() - before, amount);
    }

    std::map<int, Ref<FloatingBonus>> Purses;
};

TEST_F(BonusTileTest, PaysTheLastPurseHoweverTheGameEndsAndStartsAfreshEachTime) {
    StartOnBoard();
    OpenGame();
    // Three picks use up the three attempts, and the last one pays: 1000, neither the best of
    // them, 5000, nor their sum.
    Pick(3000);
    EXPECT_FALSE(Game().Look().HasButton(Purses.at(3000)->GetNode().Name()));
    Pick(5000);
    EXPECT_TRUE(Game().Look().HasText("Attempts left: 1"));
    Pick(1000);
    Collect(1000);

    OpenGame();
    // The grand prize ends the game at the first pick, with two attempts unused, so no claim is
    // tapped.
    Pick(9000);
    Collect(9000);

    OpenGame();
    Pick(4000);
    Game().TapButton("Claim");
    Collect(4000);

    EXPECT_EQ(Reported("board_event_started").size(), 3u);
    ASSERT_EQ(Reported("board_event_completed").size(), 3u);
    EXPECT_THAT(Reported("board_event_completed")[2],
                IsSupersetOf({Pair("event_type", "BonusGame"), Pair("coin_reward", "4000")}));
}

TEST_F(BonusTileTest, ClosedInMidGameItPaysNothingAndLeavesNothingBehind) {
    StartOnBoard();
    const int coins = Coins();
    // After 2000 the game still waits for a pick, while 9000 has already won it, so the popup is
    // closed once in play and once with a prize due.
    for (const int amount : {2000, 9000}) {
        OpenGame();
        Pick(amount);
        Services::Get<IPopupManager>()->Hide(PopupType::BonusGame, nullptr);
        WaitForTurn();
    }
    OpenGame();
    // The prompt of the game that was closed as won must not show in the next one.
    EXPECT_FALSE(Game().Look().HasText("Tap to collect"));
    EXPECT_EQ(Coins(), coins);
}

} // namespace

} // namespace kelmora
