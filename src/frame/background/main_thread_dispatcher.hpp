#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Runs actions from any thread on the main one, in order, in the next frame. An action that fails leaves the rest for
/// the frame after.
class MainThreadDispatcher final : public Component {
public:
    /// Actions wait in the queue until there is a dispatcher.
    static void Enqueue(std::function<void()> action);

private:
    void Update() override;
    void OnDestroy() override;

    KELMORA_COMPONENT(MainThreadDispatcher)
};

} // namespace kelmora
