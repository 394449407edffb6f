#pragma once

#include "engine/core/signal.hpp"
#include "engine/json/json.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

// A scenario is a scripted flow: states, the transitions between them, and one context that they share.

/// A state's identity within its scenario.
enum class ScenarioState { NotImplemented = -1, Default = 0, InitState = 1, WarmupState = 2 };
BOOST_DESCRIBE_ENUM(ScenarioState, NotImplemented, Default, InitState, WarmupState)

enum class ScenarioType { Default };
BOOST_DESCRIBE_ENUM(ScenarioType, Default)

/// How far a player has come in a scenario, as it would be saved.
struct IScenarioProgress {
    std::string UserId;
    ScenarioType Type = ScenarioType::Default;
    ScenarioState NextState = ScenarioState::Default;
    KELMORA_MEMBERS(IScenarioProgress, Named("userId", UserId), Named("scenarioType", Type),
                    Named("nextState", NextState))
};

struct IScenarioArgs {};
struct IScenarioSetup {};
struct IResolvable {};

class IScenarioContext {
public:
    virtual ~IScenarioContext() = default;

    /// The scenario is over.
    virtual void Dispose() = 0;
};

class IScenarioState {
public:
    virtual ~IScenarioState() = default;

    virtual void Run() = 0;
    virtual void Setup() = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;

    virtual bool IsExitTransition() const = 0;
    virtual ScenarioState To() const = 0;
    virtual void Run() = 0;

    Signal<ITransition&> OnFinished;
};

using TransitionList = std::vector<std::shared_ptr<ITransition>>;

class IState {
public:
    virtual ~IState() = default;

    /// A state without any ends its scenario.
    virtual TransitionList Transitions() const = 0;
    virtual ScenarioState Type() const = 0;
    virtual bool IsExitState() const = 0;
    virtual void Run() = 0;
};

using StateList = std::vector<std::shared_ptr<IState>>;

class IScenario {
public:
    virtual ~IScenario() = default;

    virtual Task<> Setup() = 0;
    virtual void Dispose() = 0;

    std::shared_ptr<ITransition> Entry;
    StateList States;
    TransitionList Transitions;
};

template <class TArgs>
class IScenarioWithArgs : public IScenario {
public:
    virtual void SetArgs(TArgs args) = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void Run(std::shared_ptr<IScenario> scenario) = 0;
    /// The running state goes on, but no transition leads anywhere any more.
    virtual void Stop() = 0;

    /// With each state that was started.
    Signal<IState&> OnRun;
};

class IScenarioManager {
public:
    virtual ~IScenarioManager() = default;

    virtual void StopCurrentScenario() = 0;

    /// Sets the scenario up and runs it, in place of any other. Returns at once; a failure is reported as unhandled.
    template <class TArgs>
    void Run(std::shared_ptr<IScenarioWithArgs<std::type_identity_t<TArgs>>> scenario, TArgs args) {
        Require(scenario).SetArgs(std::move(args));
        SetUpAndRun(std::move(scenario));
    }

    /// With each state that starts, except an exit state.
    Signal<ScenarioState> OnStateRun;

protected:
    virtual Task<> SetUpAndRun(std::shared_ptr<IScenario> scenario) = 0;
};

/// A state or transition that wants its scenario's context, of whatever type.
class IScenarioContextTaker {
public:
    virtual ~IScenarioContextTaker() = default;

    /// False for no context, or one of another type.
    virtual bool TryTakeContext(const std::shared_ptr<IScenarioContext>& context) = 0;
};

template <class TContext>
class ScenarioContextTaker : public IScenarioContextTaker, public IContextDependant<TContext> {
public:
    bool TryTakeContext(const std::shared_ptr<IScenarioContext>& context) final {
        const auto typed = std::dynamic_pointer_cast<TContext>(context);
        if (typed) {
            this->SetContext(typed);
        }
        return typed != nullptr;
    }
};

} // namespace kelmora
