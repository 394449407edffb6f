#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"

#include <string>

namespace kelmora {

class Camera;

struct TooltipContext {
    /// An empty text hides its line.
    std::string Title;
    std::string Description;
    /// What the tail points at: a screen point, or a world point when `WorldSpace` is set.
    Vec3 Position{0};
    /// Converts a world point; empty for the main camera.
    Ref<kelmora::Camera> Camera;
    bool WorldSpace = false;
};

/// The one speech bubble that explains things. The next press anywhere hides it.
class ITooltipService {
public:
    virtual ~ITooltipService() = default;

    virtual void Show(const TooltipContext& ctx) = 0;
    virtual void Hide() = 0;
};

} // namespace kelmora
