#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// A landmark without a reveal. No board uses one.
class NewUpgradeController final : public Component {
public:
    /// Does nothing when asked to animate.
    void Show(bool animate);

    std::string Id;
    KELMORA_COMPONENT(NewUpgradeController, Id)
};

} // namespace kelmora
