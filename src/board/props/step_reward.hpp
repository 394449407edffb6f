#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class ParticleSystem;
class Text;

struct StepRewardContext {
    int RewardValue = 0;
    bool IgnoreCoinsParticles = false;
};

/// An amount that floats up from the board and then removes itself. A loss is red, and gets no coins or confetti.
class StepReward final : public Component, public IContextDependant<StepRewardContext> {
public:
    void SetContext(std::shared_ptr<StepRewardContext> context) override;
    void SpawnConfetti() { _confetti->SetActive(_reward >= 0); }
    /// Until its amount has faded.
    bool IsShown() const { return _isShown; }
    /// The box of its amount at its full size, in world units of the plane in which it faces the camera.
    Vec2 Extent() const;

private:
    void OnStart() override;

    int _reward = 0;
    bool _isShown = true;
    Ref<Text> _text;
    Ref<Node> _confetti;
    Ref<ParticleSystem> _coinsParticles;
    KELMORA_COMPONENT(StepReward, _text, _confetti, _coinsParticles)
};

} // namespace kelmora
