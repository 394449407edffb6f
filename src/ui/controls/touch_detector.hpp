#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/rect_transform.hpp"

namespace kelmora {

/// Hears every press, whatever takes it.
class TouchDetector final : public Component {
public:
    /// With whether the press lies inside the target rectangle.
    Signal<bool> TouchDetected;

private:
    void Update() override;

    Ref<RectTransform> _targetRect;
    KELMORA_COMPONENT(TouchDetector, _targetRect)
};

} // namespace kelmora
