#pragma once

#include "engine/scene/template.hpp"

namespace kelmora {

enum class UpgradeAnimationType { Default, Spin };
BOOST_DESCRIBE_ENUM(UpgradeAnimationType, Default, Spin)

/// A part of a landmark, which rises out of the ground so many seconds into the reveal.
struct UpgradeAnimationItem {
    UpgradeAnimationType type = UpgradeAnimationType::Default;
    Ref<Node> parent;
    float delay = 0;
    KELMORA_MEMBERS(UpgradeAnimationItem, type, Optional(parent), delay)
};

/// An effect, which is made under `parent` so many seconds into the reveal.
struct UpgradeAnimationParticlesInfo {
    Ref<Node> parent;
    std::shared_ptr<Template> particleTemplate;
    float delay = 0;
    KELMORA_MEMBERS(UpgradeAnimationParticlesInfo, Optional(parent), Optional(particleTemplate), delay)
};

struct UpgradeAnimationInfo {
    std::vector<UpgradeAnimationParticlesInfo> Particles;
    std::vector<UpgradeAnimationItem> Animations;
    KELMORA_MEMBERS(UpgradeAnimationInfo, Particles, Animations)
};

} // namespace kelmora
