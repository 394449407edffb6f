#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/time/time.hpp"

namespace kelmora {

/// Tells a tap on something in the world from a longer or wider gesture, which belongs to the camera.
class ShortTap {
public:
    void Press(const PointerEvent& event) {
        _clickTime = Time::Game();
        _clickPosition = event.Position;
    }

    bool EndsWith(const PointerEvent& release) const {
        return Time::Game() - _clickTime <= CLICK_WINDOW_IN_SECONDS &&
               glm::distance(release.Position, _clickPosition) <= CLICK_DISTANCE;
    }

private:
    static constexpr float CLICK_WINDOW_IN_SECONDS = 0.3f;
    /// In screen pixels.
    static constexpr float CLICK_DISTANCE = 10;

    double _clickTime = 0;
    Vec2 _clickPosition{0};
};

} // namespace kelmora
