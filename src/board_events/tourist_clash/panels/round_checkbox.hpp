#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// A round's number, which pulses while it is the current one, and then gives way to a tick or a cross.
class RoundCheckbox final : public Component {
public:
    void ShowNumber();
    void SetCurrent(bool isCurrent);
    void ShowCheckmark();
    void ShowCross();

private:
    void OnCreate() override;
    void OnDisable() override;

    void Stamp(const Ref<Node>& mark);
    void ShowOnly(const Ref<Node>& face);

    Ref<Node> _checkmark;
    Ref<Node> _cross;
    Ref<Node> _number;
    Ref<Node> _yellowBackground;
    Tween _pulse;
    Tween _stamp;
    KELMORA_COMPONENT(RoundCheckbox, _checkmark, _cross, _number, _yellowBackground)
};

} // namespace kelmora
