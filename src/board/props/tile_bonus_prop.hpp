#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class FancyTextController;
class ParticleSystem;

/// A pile of coins or tickets on a tile, with its amount. It pops up each time it is enabled.
class TileBonusProp final : public Component {
public:
    void SetAmount(int amount);
    /// Plays the claim, which ends by destroying the prop.
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override { _introSequence.Restart(); }
    void OnDisable() override;

    Tween BuildIntro();
    Tween BuildClaim();
    void HideAll();

    Ref<Node> _prop;
    Ref<ParticleSystem> _spawnParticles;
    Ref<ParticleSystem> _idleParticles;
    Ref<ParticleSystem> _claimParticles;
    Ref<FancyTextController> _amount;
    Tween _introSequence;
    Tween _claimSequence;
    KELMORA_COMPONENT(TileBonusProp, _prop, _spawnParticles, _idleParticles, _claimParticles, _amount)
};

} // namespace kelmora
