/*
 * Keeps one worker on a node that outlives scene changes and ticks its tasks by class, applying
 * removals after the pass.
 */
#include "frame/background/background_worker.hpp"

#include "engine/time/time.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

Ref<BackgroundWorker> BackgroundWorker::Instantiate() {
    if (_instance) {
        throw std::logic_error("Background worker already created");
    }
    const Ref<Node> node = Node::Create("Background Worker");
    node->KeepAcrossScenes();
    _instance = node->Add<BackgroundWorker>();
    return _instance;
}

void BackgroundWorker::AddTask(std::shared_ptr<BackgroundTask> task) {
    const BackgroundTask& added = Require(task);
    if (_tasks.contains(typeid(added))) {
        throw std::invalid_argument(fmt::format("There is a {} among the background tasks.", TypeName(typeid(added))));
    }
    _tasks[typeid(added)] = std::move(task);
}

void BackgroundWorker::RemoveTask(const BackgroundTask& task) {
    // A type_info lives as long as the program, so the mark stays valid even if the task is gone.
    _tasksMarkedForRemoval.push_back(&typeid(task));
}

void BackgroundWorker::Update() {
    // Size and position are read afresh at each step, as a running task may add another.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        _tasks.begin()[i].second->Update(Time::Delta());
    }
    // A class marked twice is erased and logged once.
    for (const std::type_info* type : std::exchange(_tasksMarkedForRemoval, {})) {
        if (_tasks.erase(*type) > 0) {
            Logger().Debug("Removed background task: {}", TypeName(*type));
        }
    }
}

} // namespace kelmora
