#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// Pops its node in, to the scale that it was given, each time it is switched on.
class AnimateInOut final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween _animation;
    KELMORA_COMPONENT(AnimateInOut)
};

} // namespace kelmora
