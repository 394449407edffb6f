/*
 * Counts frame time toward the first delay and then toward each interval, dropping any overshoot;
 * with a delay of 0 the first run comes after one interval.
 */
#include "frame/background/background_task.hpp"

namespace kelmora {

void BackgroundTask::Update(float deltaTime) {
    if (_elapsedDelay < Delay()) {
        UpdateDelay(deltaTime);
        return;
    }
    _elapsedInterval += deltaTime;
    if (_elapsedInterval >= RepeatInterval()) {
        _elapsedInterval = 0;
        Run();
    }
}

void BackgroundTask::UpdateDelay(float deltaTime) {
    _elapsedDelay += deltaTime;
    if (_elapsedDelay >= Delay()) {
        Run();
    }
}

} // namespace kelmora
