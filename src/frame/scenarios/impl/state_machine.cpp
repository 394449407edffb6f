/*
 * Drives a scenario from one state to the next. A finished transition names the type of the state
 * to run, and that state's own transitions lead on from there. A state without transitions ends
 * the scenario.
 */
#include "frame/scenarios/impl/state_machine.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr std::string_view STATE_NOT_FOUND_FORMAT =
    "{0} failed: {1} doesn't have state {2}\nCheck your scenario setup.";

} // namespace

void StateMachine::Run(std::shared_ptr<IScenario> scenario) {
    _scenario = std::move(scenario);
    // This share keeps the entry alive while it runs, even if the scenario is released meanwhile.
    const std::shared_ptr<ITransition> entry = Require(_scenario).Entry;
    Require(entry).OnFinished.Add(this, &StateMachine::OnTransitionFinished);
    for (const auto& transition : _scenario->Transitions) {
        // Skips a transition that already has a handler, such as an entry that is also listed, so
        // one finish doesn't run a state twice.
        if (!Require(transition).OnFinished.HasHandlers()) {
            transition->OnFinished.Add(this, &StateMachine::OnTransitionFinished);
        }
    }
    // Last, because the entry may finish inside this call.
    entry->Run();
}

void StateMachine::Stop() {
    if (_scenario) {
        for (const auto& transition : _scenario->Transitions) {
            transition->OnFinished.Clear();
        }
    }
}

// The state may run straight on to the scenario's end, so this call holds its own shares of both.
void StateMachine::OnTransitionFinished(ITransition& transition) {
    const std::shared_ptr<IScenario> scenario = _scenario;
    const auto found = std::ranges::find(Require(scenario).States, transition.To(), &IState::Type);
    if (found == scenario->States.end()) {
        throw std::logic_error(fmt::format(STATE_NOT_FOUND_FORMAT, "transition", "_scenario", transition.To()));
    }
    const std::shared_ptr<IState> held = *found;
    IState& state = *held;
    Logger().Info("{} Next: {}", LogChannel::States, TypeName(typeid(state)));
    state.Run();
    // Follows Run, so if a state moves straight on, the later state is announced first.
    OnRun.Raise(state);

    if (state.Transitions().empty()) {
        scenario->Dispose();
        // A handler may have started another scenario by now, and that one must stay.
        if (_scenario == scenario) {
            _scenario.reset();
        }
    }
}

} // namespace kelmora
