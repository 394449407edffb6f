/*
 * Plays whole contests on a running board, from the roll onto the hotel's tile to the turn that
 * comes back, and compares coins, chest, deleted quizzes and reported events. Land stores the
 * chest and rolls, EnterHotel also starts the contest, and PlayRound answers one quiz and sees it
 * off. ExpectTurnBackWith measures the coins against the sum that Land noted, so each contest
 * begins with Land. Contest gives the context of the latest contest shown, through which tests
 * read its players and rounds. A contest that is won, lost or quit leaves a fresh chest, while one
 * that breaks off keeps the stored one.
 */
#include "board/model/tile_type_extensions.hpp"
#include "board_events/tourist_clash/panels/celebration.hpp"
#include "board_events/tourist_clash/panels/tourist_clash_member.hpp"
#include "board_events/tourist_clash/tourist_clash_popup_context.hpp"
#include "board_events/tourist_clash/tourist_clash_rules.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "content/themes/theme_service.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "quiz/popup/quiz_pictures.hpp"
#include "tests/support/faulty_quizzes.hpp"
#include "tests/support/offline_network.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/areas/tile_bonus.hpp"

#include <gmock/gmock.h>

namespace kelmora {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

constexpr int CHEST = 30000;
// Differs from CHEST so that a check can tell a chest that was reset from one left alone.
constexpr int FRESH_CHEST = 50000;
/// Longer than any way from one step of the contest to the next.
constexpr double LONG_WAIT = 8;
constexpr double POP_IN_WAIT = 0.4;

struct MissingThemes final : IThemeService, Object {
    Task<std::shared_ptr<ThemeBase>> LoadTheme(ThemeName /*themeName*/) override { co_return nullptr; }
};

class TouristClashTest : public TurnTest {
protected:
    void SetUp() override {
        StartOnBoard();
        Quizzes = std::make_shared<FaultyQuizzes>();
        Services::Replace<IQuizService>(Quizzes);
        // Marks the rules as told, so that Start can be tapped without going through them; the
        // first test sets this back to 0.
        Record()->Set(StatsType::TouristClashOnboarding, 1);
    }

    void Land() {
        Record()->Set(StatsType::TouristClashAmount, CHEST);
        RollOnto(TileType::DurovodIzavo);
        // Read after the roll, so that coins gained or spent on the way do not count towards the
        // contest.
        CoinsBefore = Coins();
    }

    void EnterHotel() {
        Land();
        Game().TapButton("Start");
    }

    void PlayRound(bool rightly) {
        AnswerQuiz(rightly);
        Game().TapButton("TapToContinue");
        // Without this wait, the next look for a quiz could find the one just answered, still
        // closing.
        Game().WaitToSee([](const Sight& sight) { return !sight.HasPopup("QuizEvent"); });
    }

    void WaitForText(std::string_view text) {
        Game().WaitToSee([&](const Sight& sight) { return sight.HasText(text); });
    }

    void ExpectTurnBackWith(int coinsWon, int chest) {
        WaitForTurn();
        // Time for anything late to show: a second payment would change the coins, and a leftover
        // step of the contest could take the roll button away.
        Game().Wait(LONG_WAIT);
        EXPECT_TRUE(Game().Look().HasButton("RollButton"));
        EXPECT_EQ(Coins() - CoinsBefore, coinsWon);
        EXPECT_EQ(Record()->Value(StatsType::TouristClashAmount), chest);
    }

    const TouristClashPopupContext& Contest() const {
        const auto isContest = [](const auto& context) { return context->Type() == PopupType::DurovodIzavo; };
        // Searches from the newest context back, since a test may hold several contests. One must
        // have been shown before, as the result is dereferenced at once.
        const auto latest = std::find_if(ShownContexts().rbegin(), ShownContexts().rend(), isContest);
        return static_cast<const TouristClashPopupContext&>(**latest);
    }

    std::shared_ptr<FaultyQuizzes> Quizzes;
    int CoinsBefore = 0;
};

TEST_F(TouristClashTest, AFirstContestTellsTheRulesAndAWinPaysTheDoubledChestOnce) {
    Record()->Set(StatsType::TouristClashOnboarding, 0);
    Record()->AreaInfo.TileBonuses.push_back(
        std::make_shared<TileBonus>(IndexOf(TileType::DurovodIzavo), Reward{RewardType::RewardMultiplier, 2}));
    Land();
    WaitForPopup("DurovodIzavo");
    // Taps count only once the sign and the chest are in.
    Game().TapButton("TapArea");
    // The pot grows with the players expected to win, so it is worked out from the field this
    // contest got. With the bonus the chest counts 2 * 30000 = 60000; three expected winners make
    // a pot of 180000, of which the popup shows 90000 first, and a third of the whole pays the
    // player 60000.
    const int pot = TouristClashRules::Pot(Contest().CoExplorers, 2 * CHEST);
    WaitForText(IntExtensions::ToMoneyPresentation(pot / 2));
    WaitForText(IntExtensions::ToMoneyPresentation(pot));
    for (const char* rule : {"20 Players", "5 Questions"}) {
        WaitForText(rule);
        Game().TapButton("TapArea");
    }
    WaitForText("Winners share the prize!");
    Game().TapButton("Start");
    WaitForText("20/20");
    EXPECT_TRUE(Scenes::Find("Room1")->Get<TouristClashMember>()->CoExplorer().IsSelf);
    EXPECT_EQ(Record()->Value(StatsType::TouristClashOnboarding), 1);

    for (const char* round : {"Round 1", "Round 2", "Round 3", "Round 4", "Final round"}) {
        WaitForText(round);
        PlayRound(true);
    }
    WaitForText("Amazing!");
    EXPECT_TRUE(IsInputLocked && IsCameraLocked);
    Game().TapButton("Claim");
    ExpectTurnBackWith(2 * CHEST, FRESH_CHEST);

    EXPECT_TRUE(Record()->AreaInfo.TileBonuses.back()->IsClaimed);
    // Five right answers in the contest do not add to the streak.
    EXPECT_EQ(Record()->Value(StatsType::Streak), 0);
    EXPECT_EQ(Quizzes->Deleted.size(), 5u);
    EXPECT_THAT(Reported("board_event_started"), ElementsAre(Contains(Pair("event_type", "DurovodIzavo"))));
    EXPECT_THAT(Reported("board_event_completed"),
                ElementsAre(IsSupersetOf({Pair("succeeded", "true"), Pair("completed_rounds", "5")})));

    // Lists a category once for every unbroken run of rounds. Flag, Flag, CountryOutline gives two
    // runs and passes; Flag, CountryOutline, Flag fails at the third round, as Flag is already
    // listed. So the quizzes of a category have to follow one another.
    std::vector<IxQuizCategory> runs;
    for (const auto& round : Contest().MiniGameContexts) {
        if (runs.empty() || runs.back() != round->Quiz->Category) {
            EXPECT_THAT(runs, testing::Not(Contains(round->Quiz->Category)));
            runs.push_back(round->Quiz->Category);
        }
    }
}

TEST_F(TouristClashTest, AWrongAnswerOrAQuizClosedUnansweredLosesTheContest) {
    EnterHotel();
    PlayRound(true);
    PlayRound(true);
    PlayRound(false);
    WaitForText("2/5");
    // The cross zooms in from five times its size, over the discs beside it.
    const auto drawingPlace = [](int round) { return Scenes::Find(fmt::format("Round{}", round))->SiblingIndex(); };
    // Siblings are drawn in their order, so the failed third round needs a higher index than the
    // fourth, which would otherwise cover it.
    EXPECT_GT(drawingPlace(3), drawingPlace(2));
    EXPECT_GT(drawingPlace(3), drawingPlace(4));
    Game().TapButton("Continue");
    ExpectTurnBackWith(0, FRESH_CHEST);
    const auto& rounds = Contest().MiniGameContexts;
    EXPECT_THAT(Quizzes->Deleted, ElementsAre(rounds[0]->Quiz->Id, rounds[1]->Quiz->Id, rounds[2]->Quiz->Id));
    EXPECT_THAT(Reported("board_event_completed").at(0),
                IsSupersetOf({Pair("succeeded", "false"), Pair("did_quit", "false"), Pair("completed_rounds", "2")}));

    EnterHotel();
    WaitForText("20/20");
    WaitForPopup("QuizEvent");
    // Closes the quiz with no result, which counts like a wrong answer to the first round: the
    // contest ends at 0/5 and the chest is reset.
    Services::Get<IPopupManager>()->Hide(PopupType::QuizEvent, nullptr);
    WaitForText("0/5");
    Game().TapButton("Continue");
    ExpectTurnBackWith(0, FRESH_CHEST);
}

// Nothing is drawn from the roll on, so a round that was not readied would be uploaded whole by the frame that shows
// its quiz; and the rounds beyond the next are not readied yet, for what they draw would be held undrawn meanwhile.
TEST_F(TouristClashTest, EachRoundIsReadiedAsTheOneBeforeItShowsAndNoneEarlier) {
    // The question's pictures and the backdrop of its category.
    const auto picturesOf = [](const MiniGamePopupContext& round) {
        auto pictures = QuizPictures::StoredWith(*round.Quiz);
        pictures.push_back(QuizDataProcessor::BackdropOf(round.Quiz->Category, *round.Theme)->GetTexture());
        return pictures;
    };
    EnterHotel();
    // Counts the pictures checked as not yet readied, so that the test cannot pass without having
    // checked one.
    int later = 0;
    for (size_t round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("QuizEvent") && sight.HasButton("Option0"); });
        ExpectReadied(PicturesShownBy(*Scenes::Find("MiniGamePopup")));
        const auto& rounds = Contest().MiniGameContexts;
        std::vector<std::shared_ptr<Texture>> readied;
        // Covers the rounds already shown too, since a later round may share a picture with one of
        // them. The bound stays inside the list: in the last round, 4, it is min(5, 4) = 4.
        for (size_t each = 0; each <= std::min(round + 1, rounds.size() - 1); ++each) {
            std::ranges::copy(picturesOf(*rounds[each]), std::back_inserter(readied));
        }
        for (size_t each = round + 2; each < rounds.size(); ++each) {
            for (const auto& picture : picturesOf(*rounds[each])) {
                // A shared picture, such as the backdrop of a category that comes twice in a row,
                // is rightly readied already and tells nothing.
                if (std::ranges::count(readied, picture) == 0) {
                    ++later;
                    EXPECT_FALSE(picture->IsReadied()) << "round " << each + 1 << ": " << picture->Key();
                }
            }
        }
        PlayRound(true);
    }
    EXPECT_GT(later, 0);
}

// The quiz popup keeps of a showing what it draws with every theme, such as its timer's stripes, and is readied again
// with it unless its opener gives along what the next showing draws: so a theme whose timer has stripes of its own,
// here Europe's, would have them readied for the next quiz, of another theme, which does not draw them.
TEST_F(TouristClashTest, TheFirstRoundDoesNotReadyWhatTheQuizBeforeKeptOfItsTheme) {
    // Passes each theme on from the service it replaces, but gives Europe's timer stripes of its
    // own while IsOn is set.
    struct StripedEurope final : IThemeService, Object {
        Task<std::shared_ptr<ThemeBase>> LoadTheme(ThemeName name) override {
            auto theme = co_await Real->GetTheme<MiniGameTheme>(name);
            if (theme && IsOn && name == TileTypeExtensions::ToThemeName(TileType::ContinentEurope)) {
                theme = std::make_shared<MiniGameTheme>(*theme);
                theme->TimerStripesSprite = Stripes;
            }
            co_return theme;
        }
        // Looked up when this object is built, which has to be before the Replace below, or it
        // would find itself.
        ServiceRef<IThemeService> Real = Services::Get<IThemeService>();
        std::shared_ptr<Sprite> Stripes =
            std::make_shared<Sprite>(Texture::Decode(Bitmap({64, 16}, {255, 255, 255, 255}).EncodePng()));
        bool IsOn = true;
    };
    const auto themes = std::make_shared<StripedEurope>();
    Services::Replace<IThemeService>(themes);
    const std::shared_ptr<Texture> stripes = themes->Stripes->GetTexture();
    RollOnto(TileType::ContinentEurope);
    AnswerQuiz(true);
    // Without this the later checks would prove nothing, as stripes that were never readied are
    // not readied again either.
    ASSERT_TRUE(stripes->IsReadied()) << "drawn";
    Game().TapButton("TapToContinue");
    WaitForTurn();
    // The contest may ask about Europe as well, and its rounds are to draw no such stripes.
    themes->IsOn = false;
    // Long enough for them to leave the device.
    Game().Wait(PictureUse::UNUSED_PATIENCE + 1);
    ASSERT_FALSE(stripes->IsReadied());

    EnterHotel();
    Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("QuizEvent") && sight.HasButton("Option0"); });
    // The quiz on show draws no stripes, so had they been readied, it could only be for what the
    // popup kept of the Europe quiz.
    ASSERT_EQ(std::ranges::count(PicturesShownBy(*Scenes::Find("MiniGamePopup")), stripes), 0);
    EXPECT_FALSE(stripes->IsReadied());
}

TEST_F(TouristClashTest, AskingToQuitHoldsTheRoundAndQuittingStopsAllThatWasToCome) {
    EnterHotel();
    Game().TapButton("CloseButton");
    Game().Wait(LONG_WAIT);
    EXPECT_FALSE(Game().Look().HasPopup("QuizEvent"));
    Game().TapButton("StayButton");
    PlayRound(true);

    // While the losers are still leaving.
    Game().TapButton("CloseButton");
    // Lets the question come in before its button is tapped, yet is short enough to quit before
    // the second quiz.
    Game().Wait(POP_IN_WAIT);
    Game().TapButton("QuitButton");
    Game().Wait(LONG_WAIT);
    EXPECT_THAT(Game().Look().Popups, ElementsAre("DurovodIzavo"));
    Game().TapButton("Continue");
    ExpectTurnBackWith(0, FRESH_CHEST);
    EXPECT_EQ(Quizzes->Deleted.size(), 1u);
    EXPECT_THAT(Reported("board_event_completed"),
                ElementsAre(IsSupersetOf({Pair("did_quit", "true"), Pair("completed_rounds", "1")})));
}

TEST_F(TouristClashTest, AContestThatBreaksOffHandsTheTurnBackAndLeavesTheChest) {
    const auto themes = Services::Replace<IThemeService>(std::make_shared<MissingThemes>());
    Land();
    ExpectTurnBackWith(0, CHEST);
    EXPECT_TRUE(Logged.Has("Failed to prepare the contest."));
    themes->Undo();

    EnterHotel();
    PlayRound(true);
    Services::Get<IPopupManager>()->Hide(PopupType::DurovodIzavo, nullptr);
    ExpectTurnBackWith(0, CHEST);

    const CompletionSource<> verdict;
    Quizzes->Verdict = verdict.GetTask();
    // The error is set before the quiz is answered, so waiting for the verdict throws at that
    // point.
    verdict.SetError(std::make_exception_ptr(std::runtime_error("The judge is out.")));
    EnterHotel();
    AnswerQuiz(true);
    ExpectTurnBackWith(0, CHEST);
    EXPECT_TRUE(Logged.Has("Failed to evaluate an answer of the contest."));
}

TEST_F(TouristClashTest, TheCelebrationHasACardForEachWinnerWithThePlayersOnTop) {
    Land();
    WaitForPopup("DurovodIzavo");
    const auto celebration = Scenes::Find("TouristClashPopup")->GetInChildren<Celebration>(Inactive::Include);
    for (int count = 1; count <= 6; ++count) {
        auto winners = Contest().CoExplorers;
        // Brings the player to the front so that the cut to count keeps them, even when count is
        // 1.
        std::ranges::stable_partition(winners, &IxCoExplorerGroupMember::IsSelf);
        winners.resize(count);
        celebration->SetActive(false);
        celebration->SetContext(std::make_shared<CelebrationContext>(winners, CHEST));
        celebration->SetActive(true);

        const auto layouts = celebration->GetNode().GetAllInChildren<Winners>();
        // One to five winners share a single layout of cards; for six none is found, and the final
        // lets no more than five through.
        ASSERT_EQ(layouts.size(), count <= 5 ? 1u : 0u);
        for (const Ref<Winners>& layout : layouts) {
            ASSERT_EQ(layout->GetNode().ChildCount(), count);
            // The cards are numbered from the bottom up: of three winners, the player at the front
            // of the list gets the highest number, Avatar2.
            const auto topAvatar = layout->GetNode().Find(fmt::format("Avatar{}", count - 1));
            EXPECT_EQ(topAvatar->Get<Image>()->GetSprite(), winners.front().AvatarSprite);
        }
    }
}

// On a phone whose screen has more pixels to a unit than the canvas, an icon drawn larger than its art would have the
// whole page of icons that it shares with every screen uploaded unhalved, some ten megabytes in place of two and a
// half, for as long as the contest lasts.
TEST_F(TouristClashTest, TheHotelAsksNoMoreDetailOfThePageOfIconsThanTheScreenShows) {
    StopGame();
    Launch.Size = Vec2i{540, 1170};
    SetUp();
    // On a screen with a lower scale, the icons would be small enough anyway and the test would
    // prove nothing.
    ASSERT_GT(Canvas::ScaleFactor(), 1.3f);
    EnterHotel();
    WaitForText("20/20");
    // The taxi drives through once in that time.
    Game().Frames(60 * 9);
    const Ref<Node> icon = Scenes::Find("TouristClashPopup/Stage/HotelPanel/Street/Counter/Icon");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy());
    EXPECT_GT(icon->Get<Image>()->GetSprite()->GetTexture()->Halvings(), 0);
}

TEST_F(TouristClashTest, WithTooFewQuizzesTheTurnGoesBackWhileTheBackendAnswersAndElseThePlayerCanCloseTheApp) {
    using enum IxQuizCategory;
    Quizzes->OutOfStock = {Flag,
                           CountryOutline,
                           ContinentAfrica,
                           ContinentAsia,
                           ContinentEurope,
                           ContinentOceania,
                           ContinentNorthAmerica,
                           ContinentSouthAmerica};
    Land();
    ExpectTurnBackWith(0, CHEST);
    EXPECT_TRUE(Logged.Has("Run Durovod Izavo Event FAILED: Store doesn't have enough quizzes."));
    EXPECT_FALSE(HasToldOfNoConnection());

    Services::Replace<INetworkService>(std::make_shared<OfflineNetwork>());
    Land();
    WaitForPopup("GeneralInfo");
    // The turn is not handed back here: the board stays locked behind the message, and closing the
    // app is the way on.
    EXPECT_TRUE(IsInputLocked);
    EXPECT_EQ(Reported("alert_data_error").size(), 1u);
    EXPECT_EQ(Record()->Value(StatsType::TouristClashAmount), CHEST);
    Game().TapButton("Close app");
    EXPECT_TRUE(Game().HasQuit());
}

} // namespace

} // namespace kelmora
