/*
 * Plays the chance tile, whose popup draws a card and closes with that card's effect. Most tests
 * go through Draw, which rolls onto the tile and closes the popup with an effect of the test's
 * choice, so that a turn does not depend on the card drawn; RunLockedToNextStop then follows the
 * pawn. Others leave the popup to itself, to see the first card, the art that a showing readies
 * and the fallback for a card that fits no tile.
 */
#include "board/service/current_board.hpp"
#include "board_events/chance/chance_event_content.hpp"
#include "board_events/chance/tile_type_helper.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup_manager.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using testing::IsSupersetOf;
using testing::Pair;

class ChanceTileTest : public TurnTest {
protected:
    static ServiceRef<IPopupManager> Popups() { return Services::Get<IPopupManager>(); }

    static BoardEventResult Card(const std::string& name) {
        return Resources().Get<ChanceEventContent>("chance/cards/" + name)->Result;
    }

    /// Stops on the chance tile, and has the popup close with that effect instead of the one drawn.
    void Draw(std::optional<BoardEventResult> effect) {
        RollOnto(TileType::Chance);
        // The popup has to be up before it can be hidden with a result.
        Game().Wait(1);
        // Read after the walk and before the effect, so what the walk itself paid is left out.
        CoinsBefore = Coins();
        // With no effect the popup closes with a null result, as it does when no card was drawn.
        Popups()->Hide(PopupType::ChanceEvent, effect ? std::make_shared<ChancePopupResult>(*effect) : nullptr);
        EXPECT_FALSE(IsCameraLocked);
    }

    /// Gives the tile of the next stop, until which the input must stay locked.
    int RunLockedToNextStop() {
        // The stop on the chance tile is already in the list, so the next one is known by the list
        // growing.
        const size_t stops = Stops.size();
        // The wait also ends when the input is unlocked. If that comes first, the list has not
        // grown and the check below fails.
        Game().WaitUntil([&] { return Stops.size() > stops || !IsInputLocked; });
        EXPECT_GT(Stops.size(), stops);
        return Stops.back();
    }

    int CoinsBefore = 0;
};

TEST(TileTypeHelper, AnyContinentIsMatchedByContinentsAlone) {
    using enum TileType;
    // One continent among the wanted types is enough for the wildcard, whatever else is listed
    // with it. Two different named continents do not match, as the last line shows.
    EXPECT_TRUE(TileTypeHelper::ContainsTileType({Flags, ContinentOceania}, ContinentAny));
    EXPECT_FALSE(TileTypeHelper::ContainsTileType({Countries, Bonus}, ContinentAny));
    EXPECT_FALSE(TileTypeHelper::ContainsTileType({ContinentAsia}, ContinentEurope));
}

TEST_F(ChanceTileTest, TheFirstCardIsADelayAndTheNextWaitsToBeSentAwayAgain) {
    StartOnBoard();
    const int before = Coins();
    RollOnto(TileType::Chance);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("(Collect 5 000 coins)"); });
    Game().TapButton("Continue");
    WaitForTurn();
    EXPECT_EQ(Coins() - before, 5000);
    // The first card is fixed by the onboarding, and this stat records that it has been shown.
    EXPECT_EQ(Record()->Value(StatsType::OnboardingChance), 1);
    EXPECT_THAT(Reported("board_event_completed").at(0),
                IsSupersetOf({Pair("event_type", "ChanceEvent"), Pair("coin_reward", "5000")}));

    RollOnto(TileType::Chance);
    // The first card was sent away by a tap. The second is left alone for four seconds and must
    // still be there, with its start reported and the turn still open.
    Game().Wait(4);
    EXPECT_TRUE(Game().Look().HasPopup("ChanceEvent"));
    EXPECT_EQ(Reported("board_event_started").size(), 2u);
}

TEST_F(ChanceTileTest, ACardThatMovesThePawnKeepsTheInputLockedUntilItStops) {
    StartOnBoard();
    Draw(Card("lost_bags"));
    // This card walks the pawn backwards, three tiles from the chance tile.
    EXPECT_EQ(RunLockedToNextStop(), IndexOf(TileType::Chance) - 3);
    WaitForTurn();

    Draw(Card("messed_up_booking"));
    EXPECT_EQ(RunLockedToNextStop(), 0);
    WaitForTurn();

    // The tile reached plays its own event, so the chain ends in a quiz popup instead of a turn
    // handed back.
    Draw(Card("next_continent"));
    EXPECT_EQ(RunLockedToNextStop(), IndexOf(TileType::ContinentEurope));
    WaitForPopup("QuizEvent");
}

TEST_F(ChanceTileTest, AMissingTargetOrNoCardAtAllEndsTheTurn) {
    StartOnBoard();
    // The board in use has no distance tile, so the search for a target fails. The turn must then
    // end with a log entry and not leave the input locked.
    Draw(BoardEventResult{.TileToWalkTo = TileType::Distance});
    EXPECT_FALSE(IsInputLocked);
    EXPECT_TRUE(Logged.Has("Failed to find target tile of type Distance"));
    Draw(std::nullopt);
    EXPECT_FALSE(IsInputLocked);
    // Draw sets CoinsBefore anew, so this compares with the second draw, the one without a card.
    EXPECT_EQ(Coins(), CoinsBefore);
    EXPECT_EQ(CurrentBoard()->Pin()->GetCurrentTileIndex(), IndexOf(TileType::Chance));
}

// Nothing is drawn from the roll on, so what the walk did not ready would be uploaded whole by the frame that shows the
// card. The first showing makes the popup from its template, the next readies the popup that was made.
TEST_F(ChanceTileTest, AShowingReadiesTheCardThatItDrawsAndNoneOfTheRestOfTheDeck) {
    StartOnBoard();
    // Holding the textures keeps the same objects at hand for both showings, so their state can be
    // asked after the popup has gone.
    std::vector<std::shared_ptr<Texture>> deck;
    for (const std::string& key : Resources().List<ChanceEventContent>("chance/cards")) {
        const auto card = Resources().Get<ChanceEventContent>(key);
        for (const auto& layer : {card->Scenery, card->Figure}) {
            deck.push_back(layer->GetTexture());
        }
    }
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        RollOnto(TileType::Chance);
        WaitForPopup("ChanceEvent");
        // The card turns its face up.
        Game().Wait(1);
        const auto shown = PicturesShownBy(*Scenes::Find("ChancePopup"));
        ExpectReadied(shown);
        int others = 0;
        for (const auto& picture : deck) {
            // Cards may share a picture. One that the shown card uses is rightly readied, so it is
            // left out of the rest.
            if (std::ranges::count(shown, picture) == 0) {
                ++others;
                EXPECT_FALSE(picture->IsReadied()) << picture->Key();
            }
        }
        // Guards the loop above, which would pass without checking anything if the deck were empty
        // or counted as shown.
        EXPECT_GT(others, 10);
        if (showing == 0) {
            // The first is the delay, which leaves the pawn where it is.
            Game().Wait(1);
            Game().TapButton("Continue");
            WaitForTurn();
        }
    }
}

TEST_F(ChanceTileTest, EveryKindHasACardAndOneThatFitsNoTileGivesWayToTheFallback) {
    StartOnBoard();
    const auto show = [](ChanceEventType kind) {
        Popups()->Show(std::make_shared<ChancePopupContext>(Camera::Main(), kind), false);
    };
    // Runs over the enumerators themselves, so a kind added later without a card of its own fails
    // here.
    for (const auto& [kind, name] : Enumerators<ChanceEventType>) {
        show(kind);
        Popups()->HideAll();
    }
    EXPECT_FALSE(Logged.Has("Chance event failed to load"));

    // The loaded card is changed in place, and the popup meets it when it looks for a card of this
    // kind. No tile of the board fits it now, so another event's card must be shown.
    Resources().Get<ChanceEventContent>("chance/cards/next_flag")->Result.TileToWalkTo = TileType::Distance;
    show(ChanceEventType::NextFlag);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("Lucky you!"); });
    EXPECT_TRUE(Logged.Has("Chance event failed to load NextFlag. Falling back to TravelBonus event"));
}

} // namespace

} // namespace kelmora
