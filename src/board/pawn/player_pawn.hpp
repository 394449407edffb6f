#pragma once

#include "engine/animation/animation_curve.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Animator;
class ParticleSystem;
class Tile;

/// The player's pin. It raises the step and stop signals on which the tile events hang, and knows only the tiles that
/// it is handed: its place on the loop is kept by `IPinHandler`. Its template is `board/pawn`.
class PlayerPawn final : public Component {
public:
    bool IsMoving() const { return _isMoving; }

    /// Walks the tiles in order. It locks the input, and leaves the release to those who hear of the stop. Throws for
    /// no tiles.
    void Move(const std::vector<Ref<Tile>>& tiles);
    /// Only an animated teleport can raise the step and stop signals.
    void Teleport(const Tile& tile, bool animate, bool triggerEvent);

    /// A hop on the spot, which lands at the height of that tile.
    void Jump(const Tile& tile);
    void FallDown();
    void Bounce();
    void ScaleIn();
    void Sparkle();
    /// The look lasts until the end of the next walk.
    void Injure(bool activate);
    void ToggleVisibility(bool visible) { SetActive(visible); }

    /// Stops its walk and all its other motions where they are.
    void CleanUp();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CleanUp(); }

    Vec3 PinPosition(const Tile& tile) const;
    Tween StepTo(const Ref<Tile>& tile);
    void Arrive(int tileIndex);
    void Reappear(Vec3 position, int tileIndex, bool triggerEvent);

    Ref<Animator> _animator;
    AnimationCurve _moveCurve;
    Ref<ParticleSystem> _sparklingParticles;
    Ref<ParticleSystem> _injuredParticles;
    Ref<Node> _injuredPin;
    float _moveDuration = 0.25f;
    Vec3 _footOffset{0, -0.08f, 0};
    bool _isMoving = false;
    Quat _originalRotation = NO_ROTATION;
    Vec3 _originalScale{1};
    bool _enabled = false;
    bool _injureOnEnable = false;
    Tween _walk;
    Tween _hop;
    KELMORA_COMPONENT(PlayerPawn, _animator, _moveCurve, _sparklingParticles, _injuredParticles, _injuredPin,
                      _moveDuration, _footOffset)
};

} // namespace kelmora
