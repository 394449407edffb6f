#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// Work that runs on the main thread after a first delay and then at an interval, both in seconds of game time. A run
/// is not awaited, so the next may start beside it.
class BackgroundTask : public Object {
public:
    virtual float Delay() const = 0;
    virtual float RepeatInterval() const = 0;
    virtual Task<> Run() = 0;

    void Update(float deltaTime);
    /// Counts the first delay only.
    void UpdateDelay(float deltaTime);

private:
    float _elapsedDelay = 0;
    float _elapsedInterval = 0;
};

class IBackgroundWorker {
public:
    virtual ~IBackgroundWorker() = default;

    /// Throws when there is a task of the same class already.
    virtual void AddTask(std::shared_ptr<BackgroundTask> task) = 0;
    /// Takes effect at the end of the current or next pass, so a task may remove itself.
    virtual void RemoveTask(const BackgroundTask& task) = 0;
};

} // namespace kelmora
