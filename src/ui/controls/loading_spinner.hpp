#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Turns its own node while something is under way.
class LoadingSpinner final : public Component {
public:
    /// These also show and hide the node.
    void StartLoading();
    void StopLoading();

private:
    void Update() override;

    /// Degrees a second.
    float _rotateSpeed = -200;
    bool _stopped = false;
    KELMORA_COMPONENT(LoadingSpinner, _rotateSpeed)
};

} // namespace kelmora
