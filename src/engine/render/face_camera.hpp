#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// A billboard: turns its node as the main camera is turned, so that a quad, a panel or a canvas on it reads flat.
class FaceCamera final : public Component {
    void LateUpdate() override;

    /// Turns about the vertical only.
    bool _upright = false;
    KELMORA_COMPONENT(FaceCamera, Named("Upright", _upright))
};

} // namespace kelmora
