#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// Turns a decoration round and round, from angle 0 each time it is enabled.
class UIRotator final : public Component {
public:
    bool clockwise = true;
    float fullRotationDuration = 1;

private:
    void OnEnable() override;
    void OnDisable() override { _turning.Kill(); }

    Tween _turning;
    KELMORA_COMPONENT(UIRotator, clockwise, fullRotationDuration)
};

} // namespace kelmora
