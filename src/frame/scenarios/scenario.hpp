/*
 * Assembles a scripted flow and gives its parts one shared context. The setup object makes the
 * context, entry and states and fills the scenario's lists from them. The scenario's own `Setup`
 * then walks those lists, so it has to run afterwards, or it finds nothing to hand the context to.
 */
#pragma once

#include "frame/scenarios/scenario_interfaces.hpp"

namespace kelmora {

/// The base of a flow. Its `Setup` typically awaits `ResolveSetup<MySetup>()->Setup(...)`, and then this class's own.
template <class TArgs, class TContext>
class Scenario : public IScenarioWithArgs<TArgs>, public IContextDependant<TContext>, public Object {
public:
    void SetArgs(TArgs args) final { Args = std::move(args); }
    void SetContext(std::shared_ptr<TContext> context) override { Ctx = std::move(context); }

    /// Hands the context to every transition and state that takes one.
    Task<> Setup() override {
        SetupContext(this->Transitions);
        SetupContext(this->States);
        co_return;
    }

    void Dispose() override {
        this->Transitions.clear();
        this->States.clear();
        if (Ctx) {
            Ctx->Dispose();
        }
    }

protected:
    template <class TSetup>
    static std::shared_ptr<TSetup> ResolveSetup() {
        return std::make_shared<TSetup>();
    }

    template <class T>
    void SetupContext(const std::vector<std::shared_ptr<T>>& targets) const {
        for (const auto& target : targets) {
            T& member = Require(target);
            auto* taker = dynamic_cast<IScenarioContextTaker*>(&member);
            // A member that is no taker is passed over, but a taker must accept: it refuses a
            // missing context as well as one of the wrong type, and either ends the setup.
            if (taker && !taker->TryTakeContext(Ctx)) {
                throw std::logic_error("Can't resolve context for " + TypeName(typeid(member)));
            }
        }
    }

    TArgs Args{};
    std::shared_ptr<TContext> Ctx;
};

/// Makes a scenario's context, entry and states from its arguments.
template <class TArgs, class TContext>
class ScenarioSetup : public IScenarioSetup, public Object {
public:
    Task<> Setup(std::shared_ptr<Scenario<TArgs, TContext>> scenario, TArgs args) {
        scenario->SetContext(co_await SetupContext(args));
        scenario->Entry = GetEntryTransition(args);
        scenario->States = SetupStates(args);
        scenario->Transitions = {scenario->Entry};
        // With an entry and two states of two transitions each, the list ends up with 1 + 2 + 2 =
        // 5 items, the entry first.
        for (const auto& state : scenario->States) {
            std::ranges::copy(Require(state).Transitions(), std::back_inserter(scenario->Transitions));
        }
    }

protected:
    // Takes a copy of the arguments, which a coroutine keeps across its suspensions.
    virtual Task<std::shared_ptr<TContext>> SetupContext(TArgs args) = 0;
    virtual StateList SetupStates(const TArgs& args) = 0;
    virtual std::shared_ptr<ITransition> GetEntryTransition(const TArgs& args) = 0;
};

} // namespace kelmora
