/*
 * Checks that a new player is welcomed, gets a fixed series of dice rolls, and then falls back to
 * the board's own rolls. LoadBoard registers the board's roll service in a fresh local scope and
 * only then reports the board as loaded; after that the rolls are asked for through the service
 * registry, as the game would. Progress lives in the player's record, so calling StartOnBoard or
 * LoadBoard again stands for a restart or a reload.
 */
#include "board/roll/roll_service.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "quiz/service/quiz_service.hpp"
#include "tests/world/world_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/popups/popup_module_installer.hpp"
#include "world/onboarding/onboarding_module_installer.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

// Lies outside the scripted values, which go no higher than 10, so a 99 in a result shows exactly
// where the script ended.
constexpr int OWN_ROLL = 99;

struct BoardRolls final : IRollService {
    int GetRoll() override { return OWN_ROLL; }
};

/// Knows only how often it was asked to unpack.
struct Unpacker final : IQuizService, Object {
    Task<> GetBundledQuizzes() override {
        // Only the first call fails. A test that presets Calls to 1 makes its first call the
        // second one and so skips the failure.
        if (++Calls == 1) {
            throw std::runtime_error("The disk is full.");
        }
        co_return;
    }

    Task<> InitializeAsync() override { return {}; }
    Task<> UpdateQuizStorage() override { return {}; }
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory) override { return {}; }
    Task<std::vector<std::shared_ptr<IxQuiz>>> GetRandomQuizzes(int, std::vector<IxQuizCategory>) override {
        return {};
    }
    Task<std::shared_ptr<QuizResult>> EvaluateAnswer(PlayerAnswer, std::shared_ptr<IxQuiz>, MiniGameMode) override {
        return {};
    }
    Task<> ReportQuizResults() override { return {}; }
    Task<> DeleteQuiz(IxQuizCategory, std::string) override { return {}; }

    int Calls = 0;
};

class OnboardingTest : public WorldTest {
protected:
    static IOnboardingService& Onboarding() { return *Services::Get<IOnboardingService>(); }
    static bool IsWelcoming() {
        return Services::Get<IPopupManager>()->IsPopupActive(PopupType::OnboardingWelcomeMessage);
    }

    void StartOnBoard() {
        InstallPlayer();
        Await(PopupModuleInstaller::InstallAsync());
        OnboardingModuleInstaller::Install();
        LoadBoard();
    }

    static void LoadBoard() {
        Services::RemoveLocalScope();
        Services::Add<IRollService>(std::make_shared<BoardRolls>(), ServiceScope::Local);
        Onboarding().OnBoardLoaded();
    }

    static std::vector<int> Roll(int count) {
        // The service is looked up anew for every roll, so the roll after the script's last one
        // already comes from whichever service is registered by then.
        std::vector<int> rolls(count);
        std::ranges::generate(rolls, [] { return Services::Get<IRollService>()->GetRoll(); });
        return rolls;
    }
};

TEST_F(OnboardingTest, ANewPlayerIsWelcomedAndGetsTheNineScriptedRolls) {
    StartOnBoard();
    ASSERT_TRUE(IsWelcoming());
    int dismissals = 0;
    Onboarding().OnboardingMessageDismissed.Add([&] { ++dismissals; });
    RunFor(1);
    Scenes::Find("StartButton")->Get<Button>()->Clicked.Raise();
    EXPECT_FALSE(IsWelcoming());
    EXPECT_EQ(dismissals, 1);

    EXPECT_THAT(Roll(10), ElementsAre(3, 6, 5, 8, 4, 10, 4, 1, 3, OWN_ROLL));
    EXPECT_TRUE(Onboarding().IsComplete());
}

TEST_F(OnboardingTest, ANewPlayersWelcomeIsReadiedBeforeTheBoardLoads) {
    InstallPlayer();
    Await(PopupModuleInstaller::InstallAsync());
    OnboardingModuleInstaller::Install();
    const auto quizzes = std::make_shared<Unpacker>();
    quizzes->Calls = 1;
    Services::Add<IQuizService>(quizzes);
    Await(OnboardingModuleInstaller::InitialiseAsync());
    RunFor(1);
    EXPECT_TRUE(Resources().Get<Texture>("Assets/Images/MiniGames/host_avatar_general_happy")->IsReadied());
}

TEST_F(OnboardingTest, TheScriptGoesOnAfterARestartUnlessOnlyItsLastRollIsLeft) {
    StartOnBoard();
    // These take 3, 6 and 5, so the restarted script goes on with 8 and 4, and after a reload with
    // 10, 4 and 1. Eight of nine are then used, and the next load completes the onboarding instead
    // of playing the last 3.
    Roll(3);
    StartOnBoard();
    EXPECT_FALSE(IsWelcoming());
    EXPECT_THAT(Roll(2), ElementsAre(8, 4));
    LoadBoard();
    EXPECT_THAT(Roll(3), ElementsAre(10, 4, 1));
    LoadBoard();
    EXPECT_TRUE(Onboarding().IsComplete());
    EXPECT_THAT(Roll(1), ElementsAre(OWN_ROLL));
}

TEST_F(OnboardingTest, SettingTheStatAloneLeavesTheScriptUntilTheServiceGoes) {
    // With seven rolls behind the player, the script resumes at its eighth value, 1, and then its
    // ninth, 3. As the stat was set without ending the script, that 3 repeats until the service is
    // removed.
    Record().Set(StatsType::OnboardingRoll, 7);
    StartOnBoard();
    Onboarding().SetComponentComplete(StatsType::Onboarding);
    EXPECT_THAT(Roll(4), ElementsAre(1, 3, 3, 3));
    Services::Remove<IOnboardingService>();
    EXPECT_THAT(Roll(1), ElementsAre(OWN_ROLL));
}

TEST_F(OnboardingTest, TheShippedQuizzesAreUnpackedUntilThatSucceeds) {
    StartOnBoard();
    const auto quizzes = std::make_shared<Unpacker>();
    Services::Add<IQuizService>(quizzes);
    EXPECT_THROW(Await(OnboardingModuleInstaller::InitialiseAsync()), std::runtime_error);
    Await(OnboardingModuleInstaller::InitialiseAsync());
    // A third run after the success must not unpack again, which is why the count stays at 2.
    Await(OnboardingModuleInstaller::InitialiseAsync());
    EXPECT_EQ(quizzes->Calls, 2);
}

} // namespace
} // namespace kelmora
