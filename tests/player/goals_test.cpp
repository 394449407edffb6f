/*
 * Drives the goal service through its public calls and checks progress, the saved files and the
 * completion events. Registrations and updates are sent off without waiting, and Progress() then
 * awaits the result, so the expected numbers also show that no update got lost on the way.
 */
#include "player/goals/goal_service.hpp"
#include "player/goals/goals_module_installer.hpp"
#include "tests/player/player_test.hpp"

namespace kelmora {

namespace {

constexpr GoalType LAPS = GoalType::LapsCompleted;

class GoalsTest : public PlayerTest {
protected:
    GoalsTest() {
        GoalsModuleInstaller::Install();
        // Collects the owner of each completed goal in order, so a test can compare the whole run
        // of events as one text.
        Goals()->GoalCompleted = [this](const auto& goal) { Heard += goal->ParentId() + " "; };
    }

    static ServiceRef<IGoalService> Goals() { return Services::Get<IGoalService>(); }
    int Progress(std::string owner) { return Await(Goals()->GetGoalProgress(Laps, std::move(owner)))->Current(); }

    const Goal Laps{"Run {0}", 10, LAPS};
};

TEST_F(GoalsTest, OverlappingUpdatesAllCountAndAGoalCompletesOnce) {
    Goals()->RegisterGoal(Laps, "a");
    EXPECT_EQ(Progress("a"), 0);
    // A new goal's file leaves out the current value and the completed mark; both appear further
    // down, once they are set.
    EXPECT_EQ(DataText("goals/LapsCompleted-a.json"),
              R"({"Goal":{"Description":"Run {0}","Target":10,"Type":1},"ParentId":"a"})");
    // The negative amount is ignored: 1 + 2 + 3 + 3 = 9. Registering "a" again below doesn't reset
    // it.
    for (const int amount : {1, 2, -4, 3, 3}) {
        Goals()->UpdateGoalProgress(LAPS, amount);
    }
    Goals()->UpdateGoalProgress(GoalType::TravelsCompleted, 1);
    Goals()->RegisterGoal(Laps, "a");
    Goals()->RegisterGoal(Laps, "b");
    EXPECT_EQ(Progress("a"), 9);

    // "a" goes from 9 to 12 and is held at its target of 10. "b" joined later, so it has 3 and
    // then 4.
    Goals()->UpdateGoalProgress(LAPS, 3);
    Goals()->UpdateGoalProgress(LAPS, 1);
    EXPECT_EQ(Progress("b"), 4);
    EXPECT_TRUE(DataText("goals/LapsCompleted-a.json").ends_with(R"("Current":10,"IsGoalCompleted":true})"));
    EXPECT_EQ(Heard, "a ");

    Goals()->CompleteGoalProgress(LAPS);
    Goals()->UnregisterGoals("a");
    Goals()->RegisterGoal(Laps, "a");
    EXPECT_EQ(Progress("a"), 0);
    EXPECT_EQ(Progress("b"), 10);
    // Completing the whole type announces "a" again, though it was full already, and "b" for the
    // first time.
    EXPECT_EQ(Heard, "a a b ");
}

TEST_F(GoalsTest, CompletingAnOwnersGoalsSavesThemAndLeavesTheOtherOwners) {
    const Goal travels{"Roll {0}", 5, GoalType::TravelsCompleted};
    Goals()->RegisterGoal(Laps, "a");
    Goals()->RegisterGoal(travels, "a");
    Goals()->RegisterGoal(Laps, "b");
    Await(Goals()->CompleteGoalProgressByParent("a"));
    EXPECT_EQ(Progress("a"), 10);
    EXPECT_EQ(Await(Goals()->GetGoalProgress(travels, "a"))->Current(), 5);
    EXPECT_EQ(Progress("b"), 0);
    EXPECT_EQ(Heard, "a a ");
}

TEST_F(GoalsTest, BadFilesAndBadGoalsAreSkipped) {
    // A file cut short, one without its goal and an empty one. Two are logged, and all three stay
    // on disk beside the new file of "d".
    Files::Replace(DataFile("goals/LapsCompleted-a.json"), "{\"Goal\":");
    Files::Replace(DataFile("goals/LapsCompleted-b.json"), R"({"ParentId":"b"})");
    Files::Replace(DataFile("goals/LapsCompleted-c.json"), "");
    Goals()->RegisterGoal({"", 1, GoalType::Default}, "d");
    // An owner's id becomes part of the file name, and this one would lead out of the folder.
    Goals()->RegisterGoal(Laps, "../d");
    Goals()->RegisterGoal(Laps, "d");
    Goals()->UpdateGoalProgress(LAPS, 2);
    EXPECT_EQ(Progress("d"), 2);
    EXPECT_EQ(Logged.Count("Skipping the goal file"), 2);
    EXPECT_TRUE(Logged.Has("Cannot create goal of default type."));
    EXPECT_TRUE(Logged.Has("Failed to create progress for goal with type LapsCompleted and parent ../d"));
    EXPECT_TRUE(Await(Goals()->GetGoalProgressByParent("a")).empty());
    EXPECT_EQ(Files::List(DataFile("goals")).size(), 4);
}

} // namespace

} // namespace kelmora
