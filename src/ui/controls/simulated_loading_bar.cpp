/*
 * Fills a bar over a randomly drawn duration and writes the matching percentage, frame by frame,
 * in a routine that a new start replaces.
 */
#include "ui/controls/simulated_loading_bar.hpp"

#include "engine/core/random.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/time/time.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr float MAX_FILL = 0.97f;

} // namespace

void SimulatedLoadingBar::StartSimulation(int minSeconds, int maxSeconds) {
    // An earlier run would otherwise go on writing to the same bar and text.
    StopRoutines();
    _slider->SetFillAmount(0);
    _text->SetText("");
    _timeMin = minSeconds;
    _timeMax = maxSeconds;
    _simulationRoutine = WhileEnabled(Simulate());
}

void SimulatedLoadingBar::StopSimulation() {
    if (!_simulationRoutine || _simulationRoutine->IsDone()) {
        Logger().Warning("Loading simulation already stopped");
        return;
    }
    StopRoutines();
    _simulationRoutine.reset();
}

Task<> SimulatedLoadingBar::Simulate() {
    // With a target of 0 the loop never runs, so nothing is divided by zero.
    const auto target = static_cast<float>(Random::Range(_timeMin, _timeMax));
    float elapsed = 0;
    while (elapsed < target) {
        // With a target of 10 seconds, the bar stands at 97% from 9.7 seconds on.
        const float fill = std::min(elapsed / target, MAX_FILL);
        _slider->SetFillAmount(fill);
        _text->SetText(fmt::format("{}%", RoundToInt(fill * 100)));
        elapsed += Time::Delta();
        co_await Wait::NextFrame();
    }
}

} // namespace kelmora
