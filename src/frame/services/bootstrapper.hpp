#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Every scene that holds views carries exactly one; the view manager awaits it after loading the scene.
class Bootstrapper : public Component {
public:
    /// Completes when the scene is ready and its view is shown.
    virtual Task<> Bootstrap() = 0;

    KELMORA_COMPONENT(Bootstrapper)
};

} // namespace kelmora
