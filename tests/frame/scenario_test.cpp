/*
 * Runs small scripted scenarios through the scenario manager and checks which states it reports,
 * when the context is disposed and how faults surface. A test passes a plan, holding a context and
 * a list of states, to the manager; the scenario hands the plan to its setup, which returns both
 * and enters at InitState. From there each state waits a second and runs its first transition.
 */
#include "engine/tasks/wait.hpp"
#include "frame/scenarios/scenario.hpp"
#include "frame/scenarios/scenarios_module_installer.hpp"
#include "frame/scenarios/state.hpp"
#include "frame/scenarios/transition.hpp"
#include "frame/services/services.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

namespace {

using testing::ElementsAre;
using enum ScenarioState;

struct Tour : IScenarioContext {
    void Dispose() override { ++Disposals; }
    int Disposals = 0;
};

// A separate type, so that a state asking for it cannot be served by the plain Tour in the plan.
struct OtherContext : Tour {};

/// Waits a second, and then takes its first way out, if it has one.
template <class TContext = Tour>
struct Stop : State<TContext> {
    Stop(ScenarioState type, TransitionList exits) : Own(type), Exits(std::move(exits)) {}

    TransitionList Transitions() const override { return Exits; }
    ScenarioState Type() const override { return Own; }
    Task<> UpdateContext() override { co_return; }
    Task<> OnRun() override {
        co_await Wait::Seconds(1);
        // The context is looked at after the wait, since it can change meanwhile. Without one, or
        // without exits, the state simply ends. The this-> is needed because Ctx belongs to a base
        // that depends on the template argument.
        if (this->Ctx && !Exits.empty()) {
            Exits.front()->Run();
        }
    }

    ScenarioState Own;
    TransitionList Exits;
};

// The test shares ownership of the context, so it can still read the disposal count once the
// scenario is over.
struct Plan {
    std::shared_ptr<Tour> Context;
    StateList States;
};

struct TourSetup : ScenarioSetup<Plan, Tour> {
    Task<std::shared_ptr<Tour>> SetupContext(Plan plan) override { co_return plan.Context; }
    StateList SetupStates(const Plan& plan) override { return plan.States; }
    // The entry is fixed, so a plan without a state for InitState fails on its first transition.
    std::shared_ptr<ITransition> GetEntryTransition(const Plan&) override {
        return std::make_shared<EmptyTransition>(InitState);
    }
};

struct TourScenario : Scenario<Plan, Tour> {
    Task<> Setup() override {
        // The setup must supply the context and states before the base class goes on. The exchange
        // moves the arguments out and leaves Args empty. SharedFrom needs the scenario to be owned
        // by a shared pointer, as Start arranges.
        co_await ResolveSetup<TourSetup>()->Setup(SharedFrom(this), std::exchange(Args, {}));
        co_await Scenario::Setup();
    }
};

class ScenarioTest : public EngineTest {
protected:
    ScenarioTest() {
        // The installer comes first because the manager is then looked up among the services.
        ScenariosModuleInstaller::Install();
        Services::Get<IScenarioManager>()->OnStateRun.Add([this](ScenarioState state) { Seen.push_back(state); });
    }

    void Start(StateList states) {
        Services::Get<IScenarioManager>()->Run(std::make_shared<TourScenario>(), Plan{Context, std::move(states)});
    }

    static std::shared_ptr<IState> FirstStopTo(ScenarioState next) {
        return std::make_shared<Stop<>>(InitState, TransitionList{std::make_shared<EmptyTransition>(next)});
    }

    static std::shared_ptr<IState> LastStop() { return std::make_shared<Stop<>>(WarmupState, TransitionList()); }

    std::shared_ptr<Tour> Context = std::make_shared<Tour>();
    std::vector<ScenarioState> Seen;
};

TEST_F(ScenarioTest, EachRunReportsItsStatesOnceAndIsDisposedAtItsEnd) {
    for (int run = 0; run < 2; ++run) {
        Start({FirstStopTo(WarmupState), LastStop()});
        RunFor(3);
    }
    EXPECT_THAT(Seen, ElementsAre(InitState, WarmupState, InitState, WarmupState));
    // Both runs use the fixture's one context, so the disposals add up.
    EXPECT_EQ(Context->Disposals, 2);
}

TEST_F(ScenarioTest, AStoppedScenarioGoesNoFurther) {
    Start({FirstStopTo(WarmupState), LastStop()});
    // This comes before the first state's second is over, so its transition never leads to
    // WarmupState. Stopping does not dispose the context either.
    Services::Get<IScenarioManager>()->StopCurrentScenario();
    RunFor(3);
    EXPECT_THAT(Seen, ElementsAre(InitState));
    EXPECT_EQ(Context->Disposals, 0);
}

TEST_F(ScenarioTest, FaultsOfTheSetUpAreReported) {
    // Three faults in turn: no state for InitState, a state that wants another context type, and a
    // move into a state that is not implemented. The last appears only after the first stop's one
    // second wait, hence the two seconds below.
    Start({LastStop()});
    Start({std::make_shared<Stop<OtherContext>>(InitState, TransitionList())});
    Start({FirstStopTo(NotImplemented), std::make_shared<NotImplementedState>()});
    RunFor(2);
    EXPECT_THAT(Logged.TakeUnhandled(),
                ElementsAre("transition failed: _scenario doesn't have state InitState\nCheck your scenario setup.",
                            testing::StartsWith("Can't resolve context for Stop"), "This state is not implemented."));
    EXPECT_EQ(Context->Disposals, 1);
}

} // namespace

} // namespace kelmora
