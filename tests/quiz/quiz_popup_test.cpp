/*
 * Plays quizzes in the real popup inside the running game. Opener stands in for the quiz tile: it
 * shows the popup, hears the player's answer, has the quiz service evaluate it and raises the
 * result, which the popup waits for before it presents anything. Ask puts a new Opener in place
 * and requests the entrance; the tests then tap, drag or let the clock run out, and read the
 * screen, the nodes and what the Opener recorded. The popup's nodes are used again from one quiz
 * to the next, so several tests play more than one and look for remains of the one before.
 */
#include "board/model/tile_type_extensions.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/ui_space.hpp"
#include "frame/services/services.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/model/playable_quiz.hpp"
#include "quiz/popup/impl/mini_game_popup.hpp"
#include "quiz/popup/impl/questions/text_question.hpp"
#include "quiz/service/quiz_service.hpp"
#include "quiz/store/impl/quiz_storage.hpp"
#include "quiz/streak/streak_service.hpp"
#include "tests/quiz/sample_quizzes.hpp"
#include "tests/support/game_test.hpp"

namespace kelmora {

namespace {

using namespace Sample;
using enum IxQuizCategory;
using testing::Contains;
using testing::Not;

/// Plays the part of a quiz tile.
class Opener final : public Object {
public:
    explicit Opener(std::shared_ptr<MiniGamePopupContext> context) : Context(std::move(context)) {
        // Both listeners are attached before the popup is shown, so that no answer and no closing
        // can be missed. They are bound to this object's address, which is why the Opener is built
        // in place and not moved.
        Context->AnswerGiven.Add(this, &Opener::Evaluate);
        Context->OnClosed.Add(this, [this](std::shared_ptr<TileQuizPopupResult> result) { Result = result; });
        Services::Get<IPopupManager>()->Show(Context, true);
    }

    std::shared_ptr<MiniGamePopupContext> Context;
    std::vector<PlayerAnswer> Answers;
    std::shared_ptr<TileQuizPopupResult> Result;

private:
    Task<> Evaluate(PlayerAnswer answer) {
        Answers.push_back(answer);
        const auto result =
            co_await Services::Get<IQuizService>()->EvaluateAnswer(answer, Context->Quiz, Context->Mode);
        // The bonus has to be in the bundle before the result is raised, since the popup counts
        // the coins from that result.
        if (Context->TileBonusMultiplier > 0) {
            result->RewardBundle->SetBonus(CoinBonusType::TileBonus, static_cast<float>(Context->TileBonusMultiplier));
        }
        Context->AnswerEvaluated.Raise(result);
    }
};

class QuizPopupTest : public GameTest {
protected:
    /// In a window of that size, or of the canvas's own.
    explicit QuizPopupTest(std::optional<Vec2i> size = {}) {
        // The launch settings are filled in before the first use of Game(), and the wait for the
        // log entry keeps a test from going on before the game has come that far.
        Launch.FirstScene = "Test";
        Launch.Size = size;
        Game().WaitUntil([this] { return Logged.Has("device_info"); });
    }

    template <class T>
    T Await(const Task<T>& task) {
        Game().WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    // Gets a quiz ready as the popup expects it: the pictures are loaded into the quiz's own
    // question and answer, and the theme is found from the category by way of its tile type.
    std::shared_ptr<MiniGamePopupContext> ContextFor(const std::shared_ptr<IxQuiz>& quiz) {
        const auto store = std::make_shared<QuizStorage>();
        Await(store->LoadQuestionImages(quiz->Question));
        Await(store->LoadAnswerImages(quiz->Answer));
        const ThemeName name = TileTypeExtensions::ToThemeName(TileTypeExtensions::ToTileType(quiz->Category));
        const auto theme = Await(Services::Get<IThemeService>()->GetTheme<MiniGameTheme>(name));
        return std::make_shared<MiniGamePopupContext>(quiz, theme);
    }

    void Ask(std::shared_ptr<MiniGamePopupContext> context) {
        // Replaces the Opener of the quiz before, so Answers and Result start empty. Without the
        // raise after it the popup would stay as it is.
        Tile.emplace(std::move(context));
        Tile->Context->RequestInAnimation.Raise();
    }
    void Ask(const std::shared_ptr<IxQuiz>& quiz) { Ask(ContextFor(quiz)); }

    Sight WaitForResult() {
        return Game().WaitToSee([](const Sight& sight) { return sight.HasButton("TapToContinue"); });
    }
    Sight WaitForText(const std::string& text) {
        // Compares whole texts, so waiting for "5000" is not satisfied by "15000".
        return Game().WaitToSee([&](const Sight& sight) { return std::ranges::count(sight.Texts, text) > 0; });
    }

    /// By that share of the window's width, from where it stands at first.
    void MoveSlider(float share) {
        const Sight sight = Game().WaitToSee([](const Sight& seen) { return seen.HasButton("DistanceSlider"); });
        const Vec2 middle = sight.FindButton("DistanceSlider")->Position;
        // The handle starts in the middle of the window, so twice its x is the full width. In a
        // window 400 wide, a share of 0.3 drags it 120 to the right.
        Game().Drag(middle, middle + Vec2(share * middle.x * 2, 0), 0.1);
    }

    static Ref<Node> Find(std::string_view path) { return Scenes::Find<MiniGamePopup>()->GetNode().Find(path); }
    static std::string StateOf(std::string_view button) { return Find(button)->Get<Animator>()->CurrentState(); }

    std::optional<Opener> Tile;
};

TEST(TextQuestion, HighlightsWhatStandsBetweenTheFirstAsterisks) {
    EXPECT_EQ(TextQuestion::GetFormattedText("In *Peru* or *x*"),
              "In <color=#86C9FC><size=160%>Peru</color></size> or *x*");
    // With one asterisk the highlight opens and runs to the end, as no closing tags are added. A
    // second pair, as above, stays plain text.
    EXPECT_EQ(TextQuestion::GetFormattedText("In *Peru"), "In <color=#86C9FC><size=160%>Peru");
}

TEST_F(QuizPopupTest, EveryPairOfKindsIsAnsweredRightlyWronglyAndNotAtAll) {
    // Written to where the storage looks for question images, before any quiz that refers to it is
    // loaded.
    Files::Replace(QuizStorage::GetImagePath("view.png"), Bitmap({3, 2}).EncodePng());
    // A third of the rounds sit out the whole clock; at this scale its 15 seconds take 3.
    Time::SetScale(5);
    struct Case {
        IxQuizCategory Category;
        Half Question, Answer;
    };
    const Case cases[] = {
        {Flag, FLAG_QUESTION, NAME_OPTIONS},
        {Flag, FLAG_QUESTION, TEXT_OPTIONS},
        {Flag, TEXT_QUESTION, FLAG_OPTIONS},
        {CountryOutline, OUTLINE_QUESTION, NAME_OPTIONS},
        {CountryOutline, OUTLINE_QUESTION, TEXT_OPTIONS},
        {CountryOutline, OUTLINE_QUESTION, FLAG_OPTIONS},
        {ContinentSouthAmerica, TEXT_QUESTION, NAME_OPTIONS},
        {ContinentSouthAmerica, TEXT_QUESTION, TEXT_OPTIONS},
        {ContinentSouthAmerica, PictureQuestion("ixquizimage/view.png"), NAME_OPTIONS},
        {ContinentSouthAmerica, PictureQuestion("ixquizimage/view.png"), TEXT_OPTIONS},
    };
    for (const auto& [category, question, answer] : cases) {
        // In each of these quizzes option 1 is right and option 2 is wrong, and the last round
        // presses nothing so that the clock decides.
        for (const int option : {1, 2, PlayerAnswer::TIMED_OUT}) {
            SCOPED_TRACE(fmt::format("{}: kinds {} and {}, option {}", category, question.Type, answer.Type, option));
            Ask(Quiz("q", category, question, answer));
            if (option != PlayerAnswer::TIMED_OUT) {
                Game().TapButton(fmt::format("Option{}", option));
            }
            Game().WaitUntil([&] { return !Tile->Answers.empty(); });
            const Sight sight = WaitForResult();
            // Whatever was answered, the result names the right place.
            EXPECT_THAT(sight.Texts, Contains("Peru"));
            EXPECT_THAT(sight.Texts, Contains(option == 1   ? "Correct!"
                                              : option == 2 ? "You’ll get it right next time!"
                                                            : "Time's up!"));
            Game().TapButton("TapToContinue");
            // Checked after the result was closed, so that a late second answer, for example from
            // the clock, would be noticed.
            ASSERT_EQ(Tile->Answers.size(), 1u);
            EXPECT_EQ(Tile->Answers[0].SubmittedAnswer, option);
            EXPECT_EQ(Require(Tile->Result).Success, option == 1);
        }
    }
}

TEST_F(QuizPopupTest, NothingMovesUntilItIsAskedAndTheClockCountsFromTheEndOfTheEntrance) {
    Tile.emplace(ContextFor(Quiz("q")));
    // Longer than the clock's 15 seconds, which shows that neither the clock nor the buttons start
    // before the entrance is requested.
    Game().Wait(20);
    EXPECT_THAT(Game().Look().Texts, Contains("15s"));
    EXPECT_THAT(Game().Look().Buttons, testing::IsEmpty());

    Tile->Context->RequestInAnimation.Raise();
    Game().Wait(1.4);
    // A second request near the end must not start the entrance over. If it did, the options would
    // not be ready 0.2 s later.
    Tile->Context->RequestInAnimation.Raise();
    EXPECT_FALSE(Game().Look().HasButton("Chile"));
    Game().Wait(0.2);
    EXPECT_TRUE(Game().Look().HasButton("Chile"));
    EXPECT_FALSE(Game().Look().HasButton("Option3"));

    const Ref<Node> clock = Find("Clock");
    Game().Wait(4.3);
    // Still at rest about 6 s after the first request. The clock starts to throb within the next
    // half second, and turns from white much later.
    EXPECT_EQ(clock->LocalScale().x, 1);
    Game().Wait(0.5);
    EXPECT_GT(clock->LocalScale().x, 1);
    EXPECT_EQ(clock->Get<Image>()->GetColor(), Color::White());
    Game().Wait(7.3);
    EXPECT_LT(clock->Get<Image>()->GetColor().G, 0.9f);
    EXPECT_THAT(Game().Look().Texts, Contains("3s"));
    Game().TapButton("Chile");
    // Since the second request 0.2 + 4.3 + 0.5 + 7.3 = 12.3 s have passed, and the clock began
    // shortly after it. That gives about 12250 ms and leaves 2.75 s, which the clock rounds up to
    // 3s.
    EXPECT_NEAR(Tile->Answers.at(0).TimeInMilliseconds, 12250, 100);

    // After a time-out too, an answer ahead of the next countdown takes no time, and stops that countdown.
    Game().TapButton("TapToContinue");
    Ask(Quiz("q"));
    Game().TapButton("TapToContinue");
    EXPECT_NEAR(Tile->Answers.at(0).TimeInMilliseconds, 15000, 20);
    const auto context = ContextFor(Quiz("q", Flag, TEXT_QUESTION, FLAG_OPTIONS));
    Ask(context);
    // Done after Ask, when the popup is listening. With the listeners gone the result never
    // arrives, so the popup stays on the question and a countdown that was still running would
    // show itself.
    context->AnswerEvaluated.Clear();
    Game().TapButton("Option0");
    Game().Wait(20);
    ASSERT_EQ(Tile->Answers.size(), 1u);
    // An answer ahead of the countdown is given as 10 ms, not 0. One answer after 20 s means that
    // no time-out followed it.
    EXPECT_EQ(Tile->Answers[0].TimeInMilliseconds, 10);
    EXPECT_THAT(Game().Look().Texts, Contains("15s"));
    EXPECT_EQ(clock->Get<Image>()->GetColor(), Color::White());
}

TEST_F(QuizPopupTest, APressThatSlipsOffIsNoAnswerAndAWrongOneShowsTheRightOne) {
    Ask(Quiz("q"));
    const Sight sight = Game().WaitToSee([](const Sight& seen) { return seen.HasButton("Chile"); });
    // Pressed on one option and released over another: neither may count, and the first must
    // return to rest.
    Game().Drag(sight.FindButton("Chile")->Position, sight.FindButton("Peru")->Position, 0.2);
    Game().RunFrames(2);
    EXPECT_TRUE(Tile->Answers.empty());
    EXPECT_EQ(StateOf("TextOptions/Option0"), "Idle");

    Game().TapButton("Bolivia");
    // Taps the bare position, because after an answer the option need not be offered as a button
    // any more. The late press must change nothing.
    Game().Tap(sight.FindButton("Chile")->Position);
    EXPECT_EQ(StateOf("TextOptions/Option0"), "Idle");
    EXPECT_EQ(StateOf("TextOptions/Option1"), "Correct");
    EXPECT_EQ(StateOf("TextOptions/Option2"), "Wrong");
}

/// On a phone whose screen has more pixels to a unit than the canvas.
class DenseQuizPopupTest : public QuizPopupTest {
protected:
    DenseQuizPopupTest() : QuizPopupTest(Vec2i{540, 1170}) {}
};

// The verdict pops in over the option, and shares its page of the atlas with the board: drawn from art coarser than its
// size, its disc alone would have that whole page uploaded unhalved, some twelve megabytes, at every answer.
TEST_F(DenseQuizPopupTest, TheVerdictsOnAnAnswerAskNoMoreDetailOfTheirPagesThanTheScreenShows) {
    // With a smaller scale the art would be fine enough in any case, and the test would prove
    // nothing.
    ASSERT_GT(Canvas::ScaleFactor(), 1.3f);
    Ask(Quiz("q"));
    Game().WaitToSee([](const Sight& seen) { return seen.HasButton("Chile"); });
    Game().TapButton("Bolivia");
    // Drawn, as they pop in and once at rest.
    Game().Frames(60);
    for (const char* verdict : {"TextOptions/Option1/Body/Tick", "TextOptions/Option2/Body/Cross"}) {
        SCOPED_TRACE(verdict);
        // The empty part is the disc itself, the other is the sign on it; both are drawn with
        // sprites of their own.
        for (const char* part : {"", "/Sign"}) {
            const Ref<Node> node = Find(std::string(verdict) + part);
            ASSERT_TRUE(node && node->ActiveInHierarchy());
            // At least one halving means that the page was not uploaded at its full size.
            EXPECT_GT(node->Get<Image>()->GetSprite()->GetTexture()->Halvings(), 0) << part;
        }
    }
}

TEST_F(QuizPopupTest, TheSliderOffersAGuessOnceMovedAndOtherwiseSubmitsItsMiddle) {
    const auto quiz = Quiz("q", Distance, DISTANCE_QUESTION, SLIDER);
    Ask(quiz);
    // The entrance is over by now and the slider untouched: it shows the middle of 0 to 4000 km
    // and offers no button to guess with.
    Game().Wait(3);
    EXPECT_THAT(Game().Look().Texts, testing::IsSupersetOf({"2000 km", "0\nkm", "4000\nkm", "London", "Rome"}));
    EXPECT_FALSE(Game().Look().HasButton("Guess"));
    Game().WaitUntil([&] { return !Tile->Answers.empty(); });
    EXPECT_EQ(Tile->Answers[0].SubmittedAnswer, 2000);
    const float width = Find("Range")->GetRect().Size().x;
    // On a range of 4000 km the near band starts at 1000 and is 800 wide, so it ends at 1800,
    // which is 400 to either side of the true 1400. The exact band is 400 wide. The untouched 2000
    // lies outside and is no success.
    EXPECT_NEAR(Find("NearBand")->GetRect().OffsetMin().x, 0.25f * width, 0.01f);
    EXPECT_NEAR(Find("NearBand")->GetRect().Size().x, 0.2f * width, 0.01f);
    EXPECT_NEAR(Find("ExactBand")->GetRect().Size().x, 0.1f * width, 0.01f);
    EXPECT_THAT(WaitForResult().Texts, testing::IsSupersetOf({"1400 km", "London", "Rome"}));
    Game().TapButton("TapToContinue");
    EXPECT_FALSE(Require(Tile->Result).Success);

    // Moving left from 2000 comes close enough to 1400 to succeed, while moving right leads away
    // from it.
    for (const float move : {-0.1f, 0.3f}) {
        Ask(quiz);
        MoveSlider(move);
        Game().TapButton("Guess");
        Game().TapButton("TapToContinue");
        EXPECT_EQ(Require(Tile->Result).Success, move < 0);
    }
}

TEST_F(QuizPopupTest, TheCoinsCountUpThroughTheBonusesAndACutLeavesNothingBehind) {
    // Gives the player a streak beforehand, so that a right answer earns a streak bonus on top of
    // the tile's doubling.
    Services::Get<IStreakService>()->IncreasePlayerStreak();
    const auto askDoubled = [this] {
        const auto context = ContextFor(Quiz("q", Flag, FLAG_QUESTION));
        context->TileBonusMultiplier = 2;
        Ask(context);
        Game().TapButton("Peru");
    };
    askDoubled();
    WaitForText("10000");
    // Cuts the count off at 10000, before the streak bonus is added on screen. The result must
    // still carry the full 12000, as it does not depend on how far the display got.
    Game().TapButton("TapToContinue");
    EXPECT_EQ(Require(Tile->Result).RewardBundle->CoinsWithAllBonuses(), 12000);

    askDoubled();
    EXPECT_THAT(WaitForResult().Texts, testing::IsSupersetOf({"x2", "2"}));
    // The cut may have come in the middle of a pulse, so the next round has to begin at normal
    // size.
    EXPECT_EQ(Find("Celebration/Reward")->LocalScale().x, 1);
    // Counts 5000, then doubled to 10000, then 3000 more for the streak. Until the last sum has
    // been reached there is no button to go on with.
    for (const char* coins : {"5000", "10000", "13000"}) {
        EXPECT_FALSE(WaitForText(coins).HasButton("Continue"));
    }
    Game().TapButton("Continue");
    EXPECT_EQ(Require(Tile->Result).RewardBundle->CoinsWithAllBonuses(), 13000);
}

TEST_F(QuizPopupTest, TheStreakFlamesFlareBetweenTheAnswerAndTheCoins) {
    Services::Get<IStreakService>()->IncreasePlayerStreak();
    Ask(Quiz("q", Flag, FLAG_QUESTION));
    Game().TapButton("Peru");
    const Ref<Node> answer = Find("Celebration/AnswerText");
    const Ref<Node> flames = Find("Celebration/Flames");
    // Stays at minus infinity if the flames never show, which makes the first comparison below
    // fail.
    float highestFlame = -INFINITY;
    // The flames move, so their top is measured in each frame of the wait and the highest is kept.
    // They are skipped while inactive.
    Game().WaitUntil([&] {
        if (flames->ActiveInHierarchy()) {
            for (const Ref<Node>& flame : flames->Children()) {
                highestFlame = std::max(highestFlame, UiSpace::ScreenRect(flame->GetRect()).Max().y);
            }
        }
        return Find("Celebration/Continue")->ActiveInHierarchy();
    });
    // Screen y grows upwards here: the flames have to rise above the top of the pill and stay
    // under the lower edge of the answer.
    EXPECT_GT(highestFlame, UiSpace::ScreenRect(Find("Celebration/Pill")->GetRect()).Max().y);
    EXPECT_LT(highestFlame, UiSpace::ScreenRect(answer->GetRect()).Min.y);
}

TEST_F(QuizPopupTest, AContestShowsNeitherCoinsNorStreakAndNothingOfTheQuizBefore) {
    Services::Get<IStreakService>()->IncreasePlayerStreak();
    Ask(Quiz("q", Flag, FLAG_QUESTION));
    Game().TapButton("Peru");
    // Half a second into the celebration everything is hidden, which leaves the popup in the
    // middle of its animations for the contest to start from.
    Game().Wait(0.5);
    Services::Get<IPopupManager>()->HideAll();

    // A flag quiz with neither a flag to ask nor flags to choose from has no answer to present.
    const auto context = ContextFor(Quiz("q"));
    // Leaves out the coins; the mode below leaves out the streak. The two are set separately, and
    // before the context is shown.
    context->SkipReward = true;
    context->Mode = MiniGameMode::NoStreak;
    Ask(context);
    Game().Wait(2);
    EXPECT_THAT(Game().Look().Texts, Not(Contains("2")));
    Game().TapButton("Peru");
    const Sight sight = WaitForText("Continue");
    // Each text on the screen is compared as a whole, so any one of these left from the first quiz
    // would be found.
    EXPECT_THAT(sight.Texts, testing::Each(testing::Not(testing::AnyOf("Peru", "1000", "5000", "2"))));
}

TEST_F(QuizPopupTest, BothResultScreensHaveTheAnswersPicturesAndLetGoOfThemWhenThePopupCloses) {
    std::vector<Ref<Node>> screens;
    // Counts what the two screens still refer to: textures in raw images, and map tiles whose
    // sprite is one of the map's. Inactive nodes are included, as a screen that is not shown can
    // hold pictures too.
    const auto heldPictures = [&] {
        size_t held = 0;
        for (const Ref<Node>& screen : screens) {
            for (const Ref<RawImage>& picture : screen->GetAllInChildren<RawImage>(Inactive::Include)) {
                held += picture->GetTexture() != nullptr;
            }
            for (const Ref<GeoMapController>& map : screen->GetAllInChildren<GeoMapController>(Inactive::Include)) {
                for (const Ref<Image>& tile : map->GetNode().GetAllInChildren<Image>(Inactive::Include)) {
                    held += tile->GetSprite() && tile->GetSprite()->Key().starts_with("GeoMap/");
                }
            }
        }
        return held;
    };
    // The quiz screen and the wrong answer's screen share the host's picture, and a second flag quiz shows it again.
    const auto isHostKept = [this](IxQuizCategory category) {
        const std::string host = TileTypeExtensions::ToHostImagePath(TileTypeExtensions::ToTileType(category));
        return Await(Services::Get<IAddressableService>()->IsCachedAsync(host));
    };
    for (const auto& quiz : {Quiz("f", Flag, FLAG_QUESTION), Quiz("g", Flag, FLAG_QUESTION),
                             Quiz("m", ContinentSouthAmerica, TEXT_QUESTION, NAME_OPTIONS)}) {
        SCOPED_TRACE(quiz->Id);
        Ask(quiz);
        // Looked up for each quiz once the popup is there. Both are kept, although the player sees
        // just one of them.
        screens = {Find("Celebration"), Find("WrongAnswer")};
        Game().TapButton("Option1");
        WaitForResult();
        EXPECT_GE(heldPictures(), 2u);
        EXPECT_TRUE(isHostKept(quiz->Category));
        Game().TapButton("TapToContinue");
        Game().WaitUntil([&] { return Tile->Result != nullptr; });
        // The result comes when the popup closes; the further second leaves time for the pictures
        // to be let go.
        Game().Wait(1);
        EXPECT_EQ(heldPictures(), 0u);
        // With several users of the host's picture, one claim too few given back would keep it
        // cached, and one too many would put the failure checked below into the log.
        EXPECT_FALSE(isHostKept(quiz->Category));
    }
    EXPECT_FALSE(Logged.Has("Failed to unload"));
}

TEST_F(QuizPopupTest, AClosedPopupHoldsNoneOfTheQuizsPictures) {
    Ref<MiniGamePopup> popup;
    // Collects the textures by address, so a picture counts as the quiz's own only if it is the
    // very same object.
    const auto shownPictures = [&] {
        std::set<const Texture*> shown;
        for (const Ref<RawImage>& picture : popup->GetNode().GetAllInChildren<RawImage>(Inactive::Include)) {
            shown.insert(picture->GetTexture().get());
        }
        return shown;
    };
    for (const auto& quiz :
         {Quiz("f", Flag, FLAG_QUESTION, FLAG_OPTIONS), Quiz("o", CountryOutline, OUTLINE_QUESTION)}) {
        SCOPED_TRACE(quiz->Id);
        Ask(quiz);
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Option1"); });
        // Found while the popup is shown and kept by reference, so that its nodes can be looked at
        // after it has closed.
        popup = Scenes::Find<MiniGamePopup>();
        std::set<const Texture*> quizzes;
        // The casts give null for another kind of question or answer, so each quiz adds just the
        // pictures it really has.
        if (const auto question = quiz->QuestionAs<IxQuizQuestionFlag>()) {
            quizzes.insert(question->Location->FlagTexture.get());
        }
        if (const auto question = quiz->QuestionAs<IxQuizQuestionOutline>()) {
            quizzes.insert(question->Location->OutlineTexture.get());
        }
        if (const auto answer = quiz->AnswerAs<IxQuizAnswerFlagOptions>()) {
            for (const auto& place : answer->LocationOptions) {
                quizzes.insert(place->FlagTexture.get());
            }
        }
        // A place without a loaded picture and a raw image that shows nothing both give null, and
        // the two would be taken for a match.
        quizzes.erase(nullptr);
        ASSERT_FALSE(quizzes.empty());
        const auto isTheQuizs = [&](const Texture* picture) { return quizzes.contains(picture); };
        // Makes sure that the pictures are found while the quiz is shown; otherwise finding none
        // afterwards would say nothing.
        EXPECT_TRUE(std::ranges::any_of(shownPictures(), isTheQuizs));
        Game().TapButton("Option1");
        WaitForResult();
        Game().TapButton("TapToContinue");
        Game().WaitUntil([&] { return Tile->Result != nullptr; });
        Game().Wait(1);
        EXPECT_FALSE(std::ranges::any_of(shownPictures(), isTheQuizs));
    }
}

TEST_F(QuizPopupTest, TheBackendsWholeFirstRefillIsPlayable) {
    Await(Services::Get<IQuizService>()->UpdateQuizStorage());
    // Read through a storage object of its own, so the count rests on what was stored and not on
    // what the service remembers.
    const auto stored = Await(std::make_shared<QuizStorage>()->GetStoredQuizzes());
    EXPECT_EQ(stored.size(), 165u);
    // Asks for as many as are stored, with nothing in the second argument. If even one could not
    // be played, fewer would come back.
    EXPECT_EQ(Await(Services::Get<IQuizService>()->GetRandomQuizzes(165, {})).size(), 165u);
}

} // namespace

} // namespace kelmora
