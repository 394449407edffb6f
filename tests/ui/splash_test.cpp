/*
 * Runs the splash screen against fake quiz, version and board services to check when it hands over
 * to the board. The quiz fake decides how long the refill takes and whether it fails, and the
 * version fake whether the app is outdated. The board fake counts the loads it is asked for. Each
 * test sets up the fakes, calls Start, runs time forward and compares that count and the
 * percentage shown.
 */
#include "backend/version/force_update_app_service.hpp"
#include "board/service/board_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/tasks/wait.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/service/quiz_service.hpp"
#include "tests/ui/screens_test.hpp"
#include "ui/splash/splash_view.hpp"

namespace kelmora {

namespace {

struct SlowQuizzes final : IQuizService, Object {
    using Quiz = std::shared_ptr<IxQuiz>;

    Task<> UpdateQuizStorage() override {
        co_await Wait::Seconds(Seconds);
        // Read after the wait, so a failing refill takes just as long as a good one.
        if (Fails) {
            throw std::runtime_error("unreadable");
        }
    }

    MOCK_METHOD(Task<>, InitializeAsync, (), (override));
    MOCK_METHOD(Task<>, GetBundledQuizzes, (), (override));
    MOCK_METHOD(Task<Quiz>, GetQuiz, (IxQuizCategory), (override));
    MOCK_METHOD(Task<std::vector<Quiz>>, GetRandomQuizzes, (int, std::vector<IxQuizCategory>), (override));
    MOCK_METHOD(Task<std::shared_ptr<QuizResult>>, EvaluateAnswer, (PlayerAnswer, Quiz, MiniGameMode), (override));
    MOCK_METHOD(Task<>, ReportQuizResults, (), (override));
    MOCK_METHOD(Task<>, DeleteQuiz, (IxQuizCategory, std::string), (override));

    double Seconds = 0;
    bool Fails = false;
};

struct VersionCheck final : IForceUpdateAppService, Object {
    Task<bool> CheckSupportedVersion() override { co_return MustUpdate; }

    bool MustUpdate = false;
};

struct WaitingBoard final : IBoardService {
    // Counts a load only if it is asked for at app start with the view kept hidden; any other
    // combination adds 0 and would fail the tests that expect 1. The callback is dropped uncalled,
    // so nothing a caller leaves for after the load takes place.
    void LoadBoardView(bool appStart, bool showView, std::function<void()>) override { Loads += appStart && !showView; }

    std::shared_ptr<IPinHandler> Pin() const override { return {}; }
    std::shared_ptr<ICameraHandler> Camera() const override { return {}; }
    std::shared_ptr<ITilesVisualsHandler> Tiles() const override { return {}; }
    std::shared_ptr<IUpgradeVisualsHandler> Upgrades() const override { return {}; }
    std::shared_ptr<IBoardEnvironmentHandler> Environment() const override { return {}; }
    std::shared_ptr<IBoardQueryHandler> Queries() const override { return {}; }
    std::shared_ptr<IRollHandler> Roll() const override { return {}; }
    std::shared_ptr<ITileBonusHandler> TileBonuses() const override { return {}; }
    void Initialize() override {}
    void Clear() override {}
    Task<> LoadContent(int) override { return {}; }
    std::shared_ptr<Template> LoadAsset(BoardAssetType) override { return {}; }

    int Loads = 0;
};

class SplashTest : public ScreensTest {
protected:
    SplashTest() { Settings().SetInt("user_synced", 1); }

    // The refill time is set before the view exists, and the view gets its context before Show.
    // Tests set Fails or MustUpdate before calling this.
    void Start(float loadingTime, double refillSeconds) {
        Quizzes->Seconds = refillSeconds;
        const auto view = Resources().Get<Template>("splash/view")->Instantiate<SplashView>();
        view->SetContext(std::make_shared<SplashContext>(loadingTime));
        view->Show();
    }

    // These initialisers register the fakes while the fixture is being built, so they are in
    // Services before Start creates a view.
    std::shared_ptr<SlowQuizzes> Quizzes = Provide<IQuizService, SlowQuizzes>();
    std::shared_ptr<VersionCheck> Version = Provide<IForceUpdateAppService, VersionCheck>();
    std::shared_ptr<WaitingBoard> Board = Provide<IBoardService, WaitingBoard>();
};

TEST_F(SplashTest, AfterAQuickRefillItLeavesOnceJustPastHalfItsTime) {
    Start(10, 2);
    EXPECT_EQ(TextOf("Version"), "v1.2 Production");
    RunFor(4.9);
    EXPECT_EQ(Board->Loads, 0);
    // This goes on to 11.9 s, past the full 10 s, so a second load at the end of the loading time
    // would show up as 2.
    RunFor(7);
    EXPECT_EQ(Board->Loads, 1);
    EXPECT_EQ(TextOf("Percent"), "49%");
}

TEST_F(SplashTest, ItRestsAt99UntilASlowRefillEndsEvenInFailure) {
    Quizzes->Fails = true;
    // The loading time is over after 1 s, but the refill takes 3 s. At 2.9 s the screen still
    // waits, and at 3.1 s it has moved on although the refill threw; the error only ends up in the
    // log.
    Start(1, 3);
    RunFor(2.9);
    EXPECT_EQ(TextOf("Percent"), "99%");
    EXPECT_EQ(Board->Loads, 0);
    RunFor(0.2);
    EXPECT_EQ(Board->Loads, 1);
    EXPECT_TRUE(Logged.Has("unreadable"));
}

TEST_F(SplashTest, AnOutdatedAppNeverReachesTheBoard) {
    // The force update popup is looked up through the popup manager, which has to be installed
    // first.
    InstallPopups();
    Version->MustUpdate = true;
    Start(1, 0);
    // Twice the loading time with an immediate refill: nothing but the version check is left to
    // hold the board back.
    RunFor(2);
    EXPECT_TRUE(Popups()->IsPopupActive(PopupType::ForceUpdate));
    EXPECT_EQ(Board->Loads, 0);
}

} // namespace

} // namespace kelmora
