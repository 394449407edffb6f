#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "player/upgrades/upgrade_animation_info.hpp"

namespace kelmora {

class LandmarkInfoIcon;
class SplineFollower;

/// On the root of a landmark in the city: reveals it once it is bought, and passes on the taps of its info icon.
class UpgradeController final : public Component {
public:
    /// The parts rise out of the ground one after another, from 1.21 units below their places.
    void Show();
    void Hide();
    /// What the camera follows during the reveal.
    Ref<Node> CameraTarget() const { return _cameraTarget ? _cameraTarget : Ref(&GetNode()); }
    /// `Id` without its prefix.
    std::string UpgradeId() const;

    /// The landmark's id, perhaps after "Upgrade_".
    std::string Id;
    /// At the end of the reveal, with `UpgradeId`.
    Signal<std::string> UpgradeShown;
    Signal<Ref<UpgradeController>> UpgradeClicked;
    /// The press that may end in `UpgradeClicked`.
    Signal<Ref<UpgradeController>> UpgradePressed;

private:
    void OnCreate() override;
    void OnEnable() override { ShowIcon(true); }

    void OnIconClicked() { UpgradeClicked.Raise(this); }
    void OnIconPressed() { UpgradePressed.Raise(this); }
    void ShowIcon(bool show);
    void SpawnParticles();
    void Bury(const UpgradeAnimationItem& item);
    float RevealSeconds() const;
    void FinishReveal();

    std::optional<UpgradeAnimationInfo> _animationInfo{std::in_place};
    Ref<Node> _cameraTarget;
    /// Starts when the reveal ends.
    Ref<SplineFollower> _splineAnimate;
    bool _isAnimating = false;
    Ref<LandmarkInfoIcon> _landmarkInfoIcon;
    KELMORA_COMPONENT(UpgradeController, Id, _animationInfo, Optional(_cameraTarget), Optional(_splineAnimate))
};

} // namespace kelmora
