/*
 * Declares the machine that runs one scenario at a time.
 */
#pragma once

#include "frame/scenarios/scenario_interfaces.hpp"

namespace kelmora {

class StateMachine final : public IStateMachine, public Object {
public:
    void Run(std::shared_ptr<IScenario> scenario) override;
    void Stop() override;

private:
    void OnTransitionFinished(ITransition& transition);

    // Null before the first Run, and again once a scenario has ended.
    std::shared_ptr<IScenario> _scenario;
};

} // namespace kelmora
