#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Reports two quick touches close together, anywhere on the screen, with no movement between them.
class DoubleTapController final : public Component {
public:
    static constexpr float CLICK_DELAY = 0.3f;

    Signal<> OnDoubleTapEvent;

private:
    void OnEnable() override { _tapCount = 0; }
    void Update() override;
    void IsSingleOrDoubleTap(Vec2 position);

    int _tapCount = 0;
    Vec2 _lastTouchPosition{0};
    KELMORA_COMPONENT(DoubleTapController)
};

} // namespace kelmora
