/*
 * Registers the scenario manager, which sets a scenario up, runs it on its one state machine and
 * passes on the type of each started state until an exit state comes.
 */
#include "frame/scenarios/scenarios_module_installer.hpp"

#include "frame/scenarios/impl/state_machine.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

namespace {

class ScenarioManager final : public IScenarioManager, public Object {
public:
    void StopCurrentScenario() override { _stateMachine.Stop(); }

private:
    Task<> SetUpAndRun(std::shared_ptr<IScenario> scenario) override {
        // The state machine is not touched until this completes, so a setup that throws never
        // reaches it.
        co_await scenario->Setup();
        // A run that ended without an exit state has left its subscription behind.
        _stateMachine.OnRun.RemoveAll(this);
        // Subscribed before the run, so that a state started inside `Run` is reported too.
        _stateMachine.OnRun.Add(this, &ScenarioManager::OnStateStarted);
        _stateMachine.Run(std::move(scenario));
    }

    void OnStateStarted(IState& state) {
        if (state.IsExitState()) {
            _stateMachine.OnRun.Remove(this, &ScenarioManager::OnStateStarted);
        } else {
            OnStateRun.Raise(state.Type());
        }
    }

    StateMachine _stateMachine;
};

} // namespace

void ScenariosModuleInstaller::Install() {
    Services::Add<IScenarioManager>(std::make_shared<ScenarioManager>());
}

} // namespace kelmora
