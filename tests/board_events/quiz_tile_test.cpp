/*
 * Plays the quiz tiles from the roll to the turn handed back: flags, outlines, continents,
 * distances and the photo game with its map. A FaultyQuizzes service takes the place of the real
 * one, so a test can run out of stock, fail a fetch or hold back a verdict, and read which quizzes
 * were fetched and what was answered. Other tests look at the textures behind the popups and the
 * sliding doors, to see that what is shown is ready in time and that what the last quiz showed is
 * not readied again.
 */
#include "board/model/tile_type_extensions.hpp"
#include "board/service/current_board.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/drawn_detail.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "frame/events/events.hpp"
#include "quiz/geo_map/image_seekr_correct_location_pin.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "tests/support/faulty_quizzes.hpp"
#include "tests/support/offline_network.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using enum IxQuizCategory;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

constexpr int KITZ = 3;

class QuizTileTest : public TurnTest {
protected:
    void Start(int area = 0) {
        StartOnBoard(area);
        // The test keeps the same object that the service registry gets, so settings changed in
        // mid-test reach the running game.
        Quizzes = std::make_shared<FaultyQuizzes>();
        Services::Replace<IQuizService>(Quizzes);
    }

    /// Gives the coins that the turn paid.
    int Play(TileType type, bool rightly) {
        RollOnto(type);
        // Read after the stop, so coins earned on the way there are not taken for the quiz's.
        const int before = Coins();
        AnswerQuiz(rightly);
        // The verdict alone does not end the turn. Both locks hold until the result is tapped
        // away.
        EXPECT_TRUE(IsInputLocked && IsCameraLocked);
        Game().TapButton("TapToContinue");
        WaitForTurn();
        return Coins() - before;
    }

    void ExpectTurnBackWith(int coins) {
        WaitForTurn();
        // The locks may go before the screen is back, so the roll button is awaited as well.
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
        EXPECT_EQ(Coins(), coins);
    }

    std::shared_ptr<FaultyQuizzes> Quizzes;
};

TEST_F(QuizTileTest, AsksThePrefetchedQuizPaysOnceAndReports) {
    Start();
    EXPECT_EQ(Play(TileType::Flags, true), 5000);
    EXPECT_EQ(Play(TileType::Countries, false), 1000);
    EXPECT_EQ(Play(TileType::ImageSeekrPlaces, false), 1000);
    // One fetch for each turn, in order. A quiz fetched on the walk and again at the stop would
    // make the list longer.
    EXPECT_THAT(Quizzes->Fetches, ElementsAre(Flag, CountryOutline, ImagePlaces));

    const auto started = Reported("board_event_started");
    const auto completed = Reported("board_event_completed");
    ASSERT_EQ(started.size(), 3u);
    ASSERT_EQ(completed.size(), 3u);
    // The start is reported by the kind of event, the completion by the quiz's category, so the
    // first turn is QuizEvent and then Flag.
    EXPECT_THAT(started[0], Contains(Pair("event_type", "QuizEvent")));
    EXPECT_THAT(started[2], Contains(Pair("event_type", "ImageSeekr")));
    EXPECT_THAT(completed[0],
                IsSupersetOf({Pair("event_type", "Flag"), Pair("coin_reward", "5000"), Pair("succeeded", "true")}));
    EXPECT_THAT(completed[2], IsSupersetOf({Pair("event_type", "ImagePlaces"), Pair("succeeded", "false")}));
}

TEST_F(QuizTileTest, TheImageGameShowsWhatItPaysWithTheTileAndStreakBonuses) {
    Start();
    // Pays the plain 5000 and begins the streak that the next right answer continues.
    EXPECT_EQ(Play(TileType::ImageSeekrPlaces, true), 5000);
    Record()->AreaInfo.TileBonuses.push_back(
        std::make_shared<TileBonus>(IndexOf(TileType::ImageSeekrPlaces), Reward{RewardType::RewardMultiplier, 2}));
    RollOnto(TileType::ImageSeekrPlaces);
    const int before = Coins();
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("x2") && sight.HasText("Find the place"); });
    AnswerQuiz(true);
    // The tile doubles 5000 to 10000, and the streak adds 2000 to that. The two sums are awaited
    // in turn, so the popup must show the first before the second.
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("10000") && sight.HasText("Well Done!"); });
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("12000"); });
    Game().TapButton("TapToContinue");
    ExpectTurnBackWith(before + 12000);
    EXPECT_TRUE(Record()->AreaInfo.TileBonuses.back()->IsClaimed);
}

TEST_F(QuizTileTest, TheImageGameTakesOnePinnedGuessAndNoneUnderTheLargePhoto) {
    Start();
    // While this task is open the first guess stays unjudged, which gives the second tap a moment
    // in which it could count.
    const CompletionSource<> verdict;
    Quizzes->Verdict = verdict.GetTask();
    RollOnto(TileType::ImageSeekrPlaces);
    const auto takesTaps = [this](std::string_view name) {
        // Gives a moving photo or map time to settle before the buttons are read.
        Game().Wait(1);
        return Game().Look().HasButton(name);
    };
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Photo"); });
    // The photo opens large and covers the map. The first tap makes it small; the guess then still
    // needs a pin, which the tap on the map sets.
    EXPECT_FALSE(takesTaps("QuestionMap"));
    Game().TapButton("Photo");
    EXPECT_FALSE(takesTaps("Guess"));
    Game().TapButton("QuestionMap");
    Game().TapButton("Photo");
    EXPECT_FALSE(takesTaps("Guess") || takesTaps("QuestionMap"));
    Game().TapButton("Photo");
    Game().Wait(1);

    // The spot is remembered, so the second tap lands there even if the button is no longer
    // offered.
    const Vec2 guessButton = Game().Look().FindButton("Guess")->Position;
    Game().Tap(guessButton);
    // Between the two guesses the map is tapped again, and that must not open the way for another
    // answer.
    Game().TapButton("QuestionMap");
    Game().Tap(guessButton);
    EXPECT_EQ(Quizzes->Answers.size(), 1u);
    verdict.SetResult();
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("TapToContinue"); });
    // The place's pin, with its photo and name, lies over the guess.
    const Node& place = Scenes::Find<ImageSeekrCorrectLocationPin>()->GetNode();
    EXPECT_EQ(place.SiblingIndex(), place.Parent()->ChildCount() - 1);
    Game().TapButton("TapToContinue");
    WaitForTurn();
}

TEST_F(QuizTileTest, WhatADistanceTileLeavesBehindDoesNotReachTheNextQuizTile) {
    // This area's board has the distance tile that the quizzes are played from.
    Start(KITZ);
    // The first round has every category in stock, the second lacks distance quizzes. Both must
    // end on the tile two further on, with that tile's own category fetched.
    for (const bool hasDistanceQuizzes : {true, false}) {
        Quizzes->OutOfStock = {hasDistanceQuizzes ? None : Distance};
        // The list grows over the whole test, so it is emptied for the second round to be compared
        // alone.
        Quizzes->Fetches.clear();
        // The free roll is another 2.
        const int distanceTile = IndexOf(TileType::Distance);
        RollOnto(distanceTile, 2);
        AnswerQuiz(false);
        EXPECT_EQ(Stops.back(), distanceTile + 2);
        EXPECT_THAT(Quizzes->Fetches, ElementsAre(Distance, ContinentAfrica));
        Game().TapButton("TapToContinue");
        WaitForTurn();
    }
}

TEST_F(QuizTileTest, AFailedStepOrAPopupClosedWithoutAResultHandsTheTurnBackUnpaid) {
    Start();
    // Read once for all four turns, so coins paid in an early one would also fail the later
    // checks.
    const int coins = Coins();
    // The first of three failures: the fetch, then a popup closed without a result, then the
    // judging of an answer.
    Quizzes->FetchFails = true;
    RollOnto(TileType::Flags);
    ExpectTurnBackWith(coins);
    EXPECT_TRUE(Logged.Has("Failed to open the quiz of a Flags tile."));
    Quizzes->FetchFails = false;

    RollOnto(TileType::Flags);
    WaitForPopup("QuizEvent");
    Services::Get<IPopupManager>()->Hide(PopupType::QuizEvent, nullptr);
    ExpectTurnBackWith(coins);

    const CompletionSource<> verdict;
    Quizzes->Verdict = verdict.GetTask();
    // The task has failed before a question is asked, so both answers below meet the error at
    // once.
    verdict.SetError(std::make_exception_ptr(std::runtime_error("The judge is out.")));
    for (const TileType type : {TileType::Flags, TileType::ImageSeekrPlaces}) {
        RollOnto(type);
        AnswerQuiz(true);
        ExpectTurnBackWith(coins);
    }
    // One entry for each of the two tiles, as they are played by different popups.
    EXPECT_EQ(Logged.Count("Failed to evaluate an answer."), 2);
}

// Nothing is drawn from the roll on, so what was not readied while the pawn walked would be uploaded whole by the
// frame that shows the popup.
TEST_F(QuizTileTest, WhatTheQuizPopupsShowIsReadiedBeforeTheyAreDrawn) {
    Start();
    const std::pair<TileType, std::string_view> quizzes[] = {{TileType::ImageSeekrPlaces, "ImageSeekrPopup"},
                                                             {TileType::Flags, "MiniGamePopup"},
                                                             {TileType::Countries, "MiniGamePopup"}};
    for (const auto& [type, popup] : quizzes) {
        RollOnto(type);
        // The photo game offers a photo and the others their options, so either tells that the
        // popup is up.
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Option0") || sight.HasButton("Photo"); });
        // The photo, the host, the backdrop, the map's tiles, the flags or the outline.
        const auto pictures = PicturesShownBy(*Scenes::Find(popup));
        // An empty or nearly empty list would pass the next check without proving anything.
        EXPECT_GT(pictures.size(), 4u) << EnumName(type);
        ExpectReadied(pictures);
        AnswerQuiz(true);
        Game().TapButton("TapToContinue");
        // The popup has to be gone before the next roll, or the next round could find the old
        // one's buttons.
        WaitForTurn();
    }
}

// The quiz popup is readied again with what it holds, so what a showing brings of its own goes at its hide: the next
// quiz, of another theme, does not ready the last one's backdrop, which it does not draw; nor, with the doors before
// it, the last one's host, which they hold as the quiz does.
TEST_F(QuizTileTest, TheNextQuizDoesNotReadyTheBackdropOrTheHostOfTheLast) {
    Start();
    // Searches from the newest context back, as the doors and other popups are listed too. The
    // cast relies on the match just made, so a quiz must have been shown before this is called.
    const auto backdropOfLatest = [this] {
        const auto& shown = ShownContexts();
        const auto latest = std::find_if(shown.rbegin(), shown.rend(), [](const auto& context) {
            return std::dynamic_pointer_cast<MiniGamePopupContext>(context) != nullptr;
        });
        const auto& quiz = static_cast<const MiniGamePopupContext&>(**latest);
        return QuizDataProcessor::BackdropOf(quiz.Quiz->Category, *quiz.Theme)->GetTexture();
    };
    RollOnto(TileType::Flags);
    AnswerQuiz(true);
    // Held from here on, so the question below is put to the very texture that the first quiz
    // drew.
    const auto last = backdropOfLatest();
    Game().TapButton("TapToContinue");
    WaitForTurn();

    RollOnto(TileType::ContinentEurope);
    WaitForPopup("SlidingDoorsTransition");
    const auto host = [](TileType tile) { return Resources().Get<Texture>(DoorsHostOf(tile)); };
    // Asked while the doors are up, before the quiz behind them shows, and once more for the old
    // host when it does.
    EXPECT_TRUE(host(TileType::ContinentEurope)->IsReadied());
    EXPECT_FALSE(host(TileType::Flags)->IsReadied());
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Option0"); });
    // With the same backdrop in both quizzes the two checks below would contradict each other, so
    // the test stops here.
    ASSERT_NE(backdropOfLatest(), last);
    EXPECT_TRUE(backdropOfLatest()->IsReadied());
    EXPECT_FALSE(last->IsReadied()) << last->Key();
    EXPECT_FALSE(host(TileType::Flags)->IsReadied());
}

// The doors draw their host at 260 units. Readied with the detail of art made for a quiz's 160, it was drawn halved
// once too often in their first frames, until a worker sent the finer copy, and stretched for good on a screen as dense
// as its art.
TEST_F(QuizTileTest, TheDoorsDrawTheirHostFromTheirFirstFrameWithTheDetailThatTheyShow) {
    Start();
    Game().OpenWindow();
    RollOnto(TileType::ContinentEurope);
    WaitForPopup("SlidingDoorsTransition");
    const Ref<Image> host = Scenes::Find("TopDoor")->Find("Host")->Get<Image>();
    // The node is there before its picture, so both the node being active and the sprite being set
    // are awaited.
    Game().WaitUntil([&] { return host->GetNode().ActiveSelf() && host->GetSprite(); });
    const Sprite& sprite = *host->GetSprite();
    const std::shared_ptr<Texture> picture = sprite.GetTexture();
    const float drawn = host->CurrentMesh().TexelsPerUnit;
    // The host must be drawn within a tenth of the size its art was made for. Only then is the
    // detail worked out from it the right one to compare with.
    EXPECT_NEAR(drawn, sprite.Scale(), sprite.Scale() / 10) << sprite.Key();
    // Worked out from what the mesh really draws, the canvas scale and the picture's size, so it
    // holds for whatever screen the test runs on.
    const int shown = DrawnDetail::HalvingsAt(drawn, Canvas::ScaleFactor(), picture->Size());
    // Checked frame by frame, since a wrong detail put right by a worker a few frames later would
    // be missed by one late look.
    for (int frame = 0; frame < 6; ++frame) {
        Game().Frames(1);
        EXPECT_EQ(picture->Halvings(), shown) << "in frame " << frame;
    }
}

// The photo quiz holds its last photo and map as its own parts; what the next one readies is what it is given.
TEST_F(QuizTileTest, TheNextPhotoQuizDoesNotReadyWhatTheLastShowed) {
    Start();
    std::vector<std::shared_ptr<Texture>> last;
    for (int quiz = 0; quiz < 2; ++quiz) {
        RollOnto(TileType::ImageSeekrPlaces);
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Photo"); });
        const auto shown = PicturesShownBy(*Scenes::Find("ImageSeekrPopup"));
        // Empty in the first round, so the comparison is made in the second, against what the
        // first showed.
        for (const auto& picture : last) {
            // A picture that both quizzes show may be ready. One that the new quiz does not show
            // must not be.
            EXPECT_TRUE(std::ranges::count(shown, picture) > 0 || !picture->IsReadied()) << picture->Key();
        }
        last = shown;
        // Keeps the pictures without a key, the photo among them. Those with a key are the popup's
        // fixed art, the same in each quiz.
        std::erase_if(last, [](const auto& picture) { return !picture->Key().empty(); });
        ASSERT_FALSE(last.empty()) << "a photo";
        AnswerQuiz(true);
        Game().TapButton("TapToContinue");
        WaitForTurn();
    }
}

TEST_F(QuizTileTest, WithoutAnyQuizTheTurnGoesBackWhileTheBackendAnswersAndElseThePlayerCanCloseTheApp) {
    Start();
    // Nothing stored and nothing to fetch, though the network still answers: the turn goes back
    // quietly, with a log entry but no notice to the player and no alert reported.
    Quizzes->OutOfStock = {Flag};
    const int coins = Coins();
    RollOnto(TileType::Flags);
    ExpectTurnBackWith(coins);
    EXPECT_TRUE(Logged.Has("There is no stored quiz for this type and we failed to fetch one: Flag"));
    EXPECT_FALSE(HasToldOfNoConnection());
    EXPECT_THAT(Reported("alert_data_error"), testing::IsEmpty());

    // The stock stays empty, so the network is the one thing that differs from the turn before.
    Services::Replace<INetworkService>(std::make_shared<OfflineNetwork>());
    RollOnto(TileType::Flags);
    // Compared as a whole list, so no quiz popup may be left beside the notice.
    Game().WaitToSee([](const Sight& sight) { return sight.Popups == std::vector<std::string>{"GeneralInfo"}; });
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("No Connection"); });
    // Here the turn is not handed back. The input stays locked and the notice's button is the way
    // out.
    EXPECT_TRUE(IsInputLocked);
    EXPECT_EQ(Reported("alert_data_error").size(), 1u);
    Game().TapButton("Close app");
    EXPECT_TRUE(Game().HasQuit());
}

} // namespace

} // namespace kelmora
