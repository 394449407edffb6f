#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

class Image;

struct WinnersContext {
    /// As many as the layout has avatars.
    std::vector<IxCoExplorerGroupMember> Winners;
};

/// A stack of the winners' cards that fans out, with the player's on top. A card lies three levels above its avatar.
class Winners final : public Component, public IContextDependant<WinnersContext> {
public:
    void SetContext(std::shared_ptr<WinnersContext> context) override;
    /// How far from the middle each card goes, in steps of the offsets.
    std::vector<float> GetPositionModifiers() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween FanOut(const Ref<Node>& card, float modifier);

    float _xOffset = 30;
    float _yOffset = 5;
    float _rotationOffset = 5;
    std::vector<Ref<Image>> _winnerAvatars;
    Tween _animation;
    KELMORA_COMPONENT(Winners, _xOffset, _yOffset, _rotationOffset, _winnerAvatars)
};

} // namespace kelmora
