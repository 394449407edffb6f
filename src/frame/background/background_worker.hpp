#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "frame/background/background_task.hpp"

#include <typeindex>

namespace kelmora {

/// Ticks the background tasks every frame, across scene changes.
class BackgroundWorker final : public Component, public IBackgroundWorker {
public:
    /// Throws when there is a worker already.
    static Ref<BackgroundWorker> Instantiate();

    void AddTask(std::shared_ptr<BackgroundTask> task) override;
    void RemoveTask(const BackgroundTask& task) override;

private:
    void Update() override;

    static inline Ref<BackgroundWorker> _instance;
    OrderedMap<std::type_index, std::shared_ptr<BackgroundTask>> _tasks;
    std::vector<const std::type_info*> _tasksMarkedForRemoval;
};

} // namespace kelmora
