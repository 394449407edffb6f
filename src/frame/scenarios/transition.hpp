#pragma once

#include "frame/scenarios/scenario_interfaces.hpp"

namespace kelmora {

/// The way from one state to the next. It reports that it has finished inside `Run`, without waiting for its own work.
template <class TContext>
class TransitionBase : public ITransition, public ScenarioContextTaker<TContext>, public Object {
public:
    void SetContext(std::shared_ptr<TContext> context) override { Context = std::move(context); }

    void Run() final {
        // Reaching the last state makes the scenario let go of this transition.
        const auto pinned = Lifetime(this).Pin();
        UpdateContext(Context);
        OnRun();
        OnFinished.Raise(*this);
    }

protected:
    virtual Task<> UpdateContext(std::shared_ptr<TContext> /*context*/) { co_return; }
    virtual Task<> OnRun() { co_return; }

    std::shared_ptr<TContext> Context;
};

template <class TContext>
class Transition : public TransitionBase<TContext> {
public:
    bool IsExitTransition() const override { return false; }
};

template <class TContext>
class EntryTransition : public Transition<TContext> {};

template <class TContext>
class ExitTransition : public TransitionBase<TContext> {
public:
    bool IsExitTransition() const override { return true; }
};

/// A transition that does nothing but lead somewhere.
template <class Base>
class DirectTransition : public Base {
public:
    explicit DirectTransition(ScenarioState to) : _to(to) {}

    ScenarioState To() const override { return _to; }

private:
    ScenarioState _to;
};

using EmptyTransition = DirectTransition<Transition<IScenarioContext>>;
using EmptyExitTransition = DirectTransition<ExitTransition<IScenarioContext>>;

class ToNotImplementedStateTransition final : public Transition<IScenarioContext> {
public:
    ScenarioState To() const override { return ScenarioState::NotImplemented; }
};

} // namespace kelmora
