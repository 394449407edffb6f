/*
 * Runs transitions through the transition service and records in one string which answers arrive
 * and in what order. Fades are tested on bare popups, where one context is shown at a time and
 * requests made meanwhile are answered without being shown. Doors and clouds are tested twice:
 * without a theme, where they can't be shown yet still have to answer, and in the full game, where
 * they cover and uncover the screen. A transition that has answered "in" stays until TransitionOut
 * is called, so each test has to end what it starts before it expects the next one to show.
 */
#include "content/themes/mini_game_theme.hpp"
#include "engine/ui/image.hpp"
#include "frame/events/events.hpp"
#include "frame/views/view.hpp"
#include "tests/support/game_test.hpp"
#include "tests/ui/screens_test.hpp"

namespace kelmora {

namespace {

// The coroutine finishes at once with a null theme, so a transition that needs one has nothing to
// show.
struct NoThemes final : IThemeService, Object {
    Task<std::shared_ptr<ThemeBase>> LoadTheme(ThemeName) override { co_return nullptr; }
};

ServiceRef<ITransitionService> Transitions() {
    return Services::Get<ITransitionService>();
}

/// Starts a transition whose caller ends it as soon as it is answered.
void PassThrough(std::shared_ptr<ITransitionContext> context, std::string& heard) {
    // Both handlers write to the caller's string by reference, so it must outlive the transition.
    // They are added before TransitionIn, because an answer may come at once and the context is
    // moved away there.
    context->TransitionInCompleted.Add([&heard] {
        heard += "in ";
        Transitions()->TransitionOut();
    });
    context->TransitionOutCompleted.Add([&heard] { heard += "out "; });
    Transitions()->TransitionIn(std::move(context));
}

class TransitionsTest : public ScreensTest {
protected:
    TransitionsTest() { InstallPopups(); }

    // A white fade of 0.25 s. The handlers copy the name, since the parameter is gone by the time
    // they run.
    std::shared_ptr<ITransitionContext> Fade(std::string name) {
        auto context = std::make_shared<SolidColorTransitionContext>(Color::White(), 0.25f);
        context->TransitionInCompleted.Add([this, name] { Heard += name + " in, "; });
        context->TransitionOutCompleted.Add([this, name] { Heard += name + " out, "; });
        return context;
    }
};

TEST_F(TransitionsTest, WhileOneRunsOthersAreAnsweredAtOnceAndAnyoneEndsIt) {
    // Ending with nothing running must be harmless: no "out" appears in the text expected below.
    Transitions()->TransitionOut();
    const auto first = Fade("A");
    // C is asked for from inside A's own "out" answer, while the service still counts A as
    // running. C is therefore answered but never shown.
    first->TransitionOutCompleted.Add([this] { Transitions()->TransitionIn(Fade("C")); });
    Transitions()->TransitionIn(first);
    // At 0.2 s the 0.25 s fade is still under way, so B is answered before A. The further 0.1 s
    // takes A past its end, which gives "B in, A in, ".
    RunFor(0.2);
    Transitions()->TransitionIn(Fade("B"));
    RunFor(0.1);
    EXPECT_EQ(Heard, "B in, A in, ");
    EXPECT_EQ(Find("SolidColorTransitionPopup")->Get<Image>()->GetColor(), Color::White());

    // The call names no context: it ends A, although B was the last to ask. The popup counts as
    // inactive right after the call, before another frame runs.
    Transitions()->TransitionOut();
    EXPECT_FALSE(Popups()->IsAnyPopupActive());
    RunFor(0.3);
    EXPECT_EQ(Heard, "B in, A in, A out, C in, ");
    EXPECT_FALSE(IsShown("SolidColorTransitionPopup"));

    // The service has to be free again by now, so D gets a real popup, unlike B and C.
    Transitions()->TransitionIn(Fade("D"));
    EXPECT_TRUE(Popups()->IsPopupActive(PopupType::ScreenTransition));
}

TEST_F(TransitionsTest, ASecondEndOfTheSameTransitionChangesNothing) {
    const auto first = Fade("A");
    first->TransitionInCompleted.Add([] { Transitions()->TransitionOut(); });
    Transitions()->TransitionIn(first);
    RunFor(0.3);
    // A already ended itself from its "in" answer at about 0.25 s. This second end comes at 0.3 s
    // and the third at 0.6 s; neither may add another "out" or try to hide a popup that is gone.
    Transitions()->TransitionOut();
    RunFor(0.3);
    Transitions()->TransitionOut();
    EXPECT_EQ(Heard, "A in, A out, ");
    EXPECT_FALSE(Logged.Has("Can't hide popup"));

    Transitions()->TransitionIn(Fade("B"));
    RunFor(0.3);
    Transitions()->TransitionOut();
    RunFor(0.3);
    EXPECT_EQ(Heard, "A in, A out, B in, B out, ");
}

TEST_F(TransitionsTest, WithoutItsThemeOrItsAirplaneATransitionStillAnswersAndFreesTheService) {
    Provide<IThemeService, NoThemes>();
    // The expected text has "hud" once, after the clouds' "out", so the doors must not raise
    // ShowUI here.
    Events::ShowUI.Add(&Listener, [this] { Heard += "hud "; });
    PassThrough(std::make_shared<SlidingDoorsTransitionContext>(TileType::Flags), Heard);
    RunFrames(3);
    PassThrough(std::make_shared<CloudTransitionContext>(BannerType::Flag), Heard);
    RunFrames(3);
    EXPECT_EQ(Heard, "in out in out hud ");
    EXPECT_EQ(Logged.Count("can't be shown."), 2);

    // A fade needs no theme, so its popup shows that the two failed transitions left nothing
    // behind that blocks the service.
    Transitions()->TransitionIn(Fade("A"));
    EXPECT_THAT(Popups()->ActivePopups(), testing::ElementsAre(PopupType::ScreenTransition));
}

using TransitionsInGameTest = GameTest;

TEST_F(TransitionsInGameTest, TheDoorsAndTheCloudsCoverAndUncoverAgainAndAgain) {
    Launch.FirstScene = "Splash";
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
    Scenes::Find("SplashView")->Get<ViewBase>()->Hide();
    std::string heard;
    // Waits for the whole round trip and then empties the string, so that the next transition is
    // again compared with exactly "in out ".
    const auto finish = [&] {
        Game().WaitUntil([&] { return heard == "in out "; }, 6);
        heard.clear();
    };
    for (const auto& [tile, title] : {std::pair{TileType::Flags, "Flags"}, {TileType::Bonus, "Bonus"}}) {
        PassThrough(std::make_shared<SlidingDoorsTransitionContext>(tile), heard);
        // At 0.9 s the doors show their title and the host, but "in" has not been answered yet, so
        // heard is still empty.
        Game().Wait(0.9);
        EXPECT_TRUE(Game().Look().HasText(title));
        EXPECT_TRUE(Scenes::Find("TopDoor")->Find("Host")->ActiveSelf());
        EXPECT_EQ(heard, "");
        finish();

        PassThrough(std::make_shared<CloudTransitionContext>(BannerType::Flag), heard);
        finish();
    }
    EXPECT_FALSE(Logged.Has("can't be shown."));
}

} // namespace

} // namespace kelmora
