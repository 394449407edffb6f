#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// Punches its node's scale each time it is enabled, and shrinks the node away when it is disabled.
class InOutAnimation final : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween _in;
    Tween _out;
    KELMORA_COMPONENT(InOutAnimation)
};

} // namespace kelmora
