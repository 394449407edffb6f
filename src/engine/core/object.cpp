/*
 * Ties coroutines to their owner's life.
 */
#include "engine/core/object.hpp"

#include "engine/tasks/task.hpp"

namespace kelmora {

Object::Object() : _life(std::make_shared<detail::LifeState>()) {
    _life->Target = this;
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    _life->Target = nullptr;
    // Taking the list first leaves a second call, such as the destructor's after an early
    // `EndLife`, nothing to stop.
    for (const auto& weak : std::exchange(_life->Coroutines, {})) {
        if (auto coroutine = weak.lock()) {
            coroutine->Stop();
        }
    }
}

} // namespace kelmora
