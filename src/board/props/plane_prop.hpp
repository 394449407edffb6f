#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Turns its node about its own vertical axis.
class PlaneProp final : public Component {
    void Update() override;

    /// Degrees a second.
    float _rotationSpeed = 25;
    KELMORA_COMPONENT(PlaneProp, _rotationSpeed)
};

} // namespace kelmora
