#pragma once

#include "frame/scenarios/scenario_interfaces.hpp"

namespace kelmora {

/// A step of a scenario. Its `OnRun` decides when to leave, by running one of its transitions. A failure ends only
/// that run; the state machine is not told.
template <class TContext>
class State : public IState, public ScenarioContextTaker<TContext>, public Object {
public:
    bool IsExitState() const override { return false; }
    void SetContext(std::shared_ptr<TContext> context) override { Ctx = std::move(context); }
    void Run() final { RunAsync(); }

protected:
    virtual Task<> UpdateContext() = 0;
    virtual Task<> OnRun() = 0;

    std::shared_ptr<TContext> Ctx;

private:
    Task<> RunAsync() {
        co_await UpdateContext();
        co_await OnRun();
    }
};

/// Marks a part of a flow that is not written yet: it fails, and ends the scenario.
class NotImplementedState final : public State<IScenarioContext> {
public:
    TransitionList Transitions() const override { return {}; }
    ScenarioState Type() const override { return ScenarioState::NotImplemented; }

private:
    Task<> UpdateContext() override { co_return; }

    Task<> OnRun() override {
        throw std::logic_error("This state is not implemented.");
        co_return;
    }
};

} // namespace kelmora
