/*
 * Plays the trail of quiz tiles that opens from the main board, and checks where a visit begins,
 * what it pays and how it ends. A test writes the saved place, loads the view and answers through
 * the buttons, then reads the place, coins and tickets from the record. Each test closes with a
 * real roll on the main board, which would fail if the visit left the view or the input stuck.
 */
#include "board/location/board_location_service.hpp"
#include "frame/services/services.hpp"
#include "quiz/service/quiz_service.hpp"
#include "tests/support/turn_test.hpp"

namespace kelmora {

namespace {

constexpr int LAST_TILE = 15;

class LocationBoardTest : public TurnTest {
protected:
    // A reference into the live record: reading it gives the game's present place, and assigning
    // moves the player.
    static int& Place() { return Record()->AreaInfo.LocationMiniGameProgress.CurrentTileIndex; }

    void EnterAt(int place) {
        // Must precede LoadView, which works out the first tile from the saved place and writes it
        // back.
        Place() = place;
        Services::Get<IBoardLocationService>()->LoadView();
        Game().WaitToSee([](const Sight& sight) { return sight.View == "BoardLocation" && sight.HasButton("Start"); });
    }

    void Answer(bool rightly) {
        Game().TapButton("Start");
        AnswerQuiz(rightly);
        Game().TapButton("TapToContinue");
    }

    /// The main board is back, and a roll there works.
    void ExpectReturn() {
        Game().WaitToSee([](const Sight& sight) { return sight.View == "Board" && sight.HasButton("RollButton"); });
        RollOnto(TileType::Start);
        WaitForTurn();
    }
};

TEST_F(LocationBoardTest, AVisitBeginsAfterTheLastCheckpointAndAWrongAnswerEndsIt) {
    StartOnBoard();
    // Pairs of saved place and first tile. Checkpoints lie five apart: 8 falls back to 5 and
    // begins at 6, while 10 is itself a checkpoint and leads to 11. The places -3 and 99 are off
    // the trail and begin it anew at 1.
    for (const auto& [saved, first] : {std::pair{0, 1}, {8, 6}, {10, 11}, {-3, 1}, {99, 1}}) {
        SCOPED_TRACE(saved);
        EnterAt(saved);
        EXPECT_EQ(Place(), first);
        const int coins = Coins();
        Answer(false);
        Game().WaitToSee([](const Sight& sight) { return sight.View == "Board"; });
        EXPECT_EQ(Place(), first);
        EXPECT_EQ(Coins(), coins);
    }
    ExpectReturn();
}

TEST_F(LocationBoardTest, OnlyCheckpointsPayAndAFinishedTrailStartsOver) {
    StartOnBoard();
    EnterAt(5);
    const int coins = Coins();
    const int tickets = Record()->Value(StatsType::Tickets);
    // Visits 6 to 9 and 11 to 14. Nobody stops to answer on 10, a checkpoint, so a right answer on
    // 9 leads on to 11. The answer on 14 reaches the last tile and ends the visit.
    for (int place = 6; place < LAST_TILE; place += place == 9 ? 2 : 1) {
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Start"); });
        ASSERT_EQ(Place(), place);
        Answer(true);
    }
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Board"; });
    EXPECT_EQ(Place(), 0);
    // Two checkpoints, 10 and 15, account for the whole gain. The tiles between add nothing, and
    // the place returns to 0.
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_EQ(Record()->Value(StatsType::Tickets), tickets + 20);
    ExpectReturn();
}

/// Has no quiz to give, or fails to fetch one.
struct BarrenQuizzes final : IQuizService, Object {
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory) override {
        // The throw is evaluated inside the coroutine, so the exception goes to its promise and
        // not straight out of the call. Otherwise nullptr becomes an empty quiz pointer.
        co_return Fails ? throw std::runtime_error("The store is gone.") : nullptr;
    }
    Task<> InitializeAsync() override { co_return; }
    Task<> UpdateQuizStorage() override { co_return; }
    Task<> GetBundledQuizzes() override { co_return; }
    Task<std::vector<std::shared_ptr<IxQuiz>>> GetRandomQuizzes(int, std::vector<IxQuizCategory>) override {
        co_return {};
    }
    Task<std::shared_ptr<QuizResult>> EvaluateAnswer(PlayerAnswer, std::shared_ptr<IxQuiz>, MiniGameMode) override {
        co_return {};
    }
    Task<> ReportQuizResults() override { co_return; }
    Task<> DeleteQuiz(IxQuizCategory, std::string) override { co_return; }

    bool Fails = false;
};

TEST_F(LocationBoardTest, WithoutAQuizTheCloudsPartAndTheMainBoardComesBack) {
    StartOnBoard();
    const auto quizzes = std::make_shared<BarrenQuizzes>();
    Services::Replace<IQuizService>(quizzes);
    for (const bool fails : {false, true}) {
        // The service stays the same object in both rounds, so the flag can be flipped without
        // replacing it again.
        quizzes->Fails = fails;
        EnterAt(0);
        Game().TapButton("Start");
        ExpectReturn();
    }
    // Counted over both rounds: one of them writes this line, not both.
    EXPECT_EQ(Logged.Count("There is no stored quiz for this type and we failed to fetch one: Flag"), 1);
}

} // namespace

} // namespace kelmora
