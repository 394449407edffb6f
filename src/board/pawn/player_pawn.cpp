/*
 * Moves the pawn with tweens, and raises the board's signals as they end. Move chains one step for
 * each tile; each landing reports a step, and Arrive reports the stop. Teleport shrinks the pawn,
 * and Reappear sets it down, regrows it and signals if asked. Jump and Bounce share one handle, so
 * that a new hop replaces the last.
 */
#include "board/pawn/player_pawn.hpp"

#include "board/tiles/tile.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/events/events.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/motion/delay.hpp"
#include "frame/motion/value_extensions.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

namespace {

constexpr float SHRINK_SECONDS = 0.25f;
constexpr float SHRUNKEN_SCALE = 0.001f;
constexpr float REGROW_SECONDS = 1;
constexpr float TELEPORT_SIGNAL_DELAY = 0.5f;
constexpr float JUMP_HEIGHT = 0.7f;
constexpr float HALF_JUMP_SECONDS = 0.25f;
constexpr float FALL_HEIGHT = 2;
constexpr float FALL_SECONDS = 1;
constexpr float BOUNCE_DEPTH = 0.1f;
constexpr float HALF_BOUNCE_SECONDS = 0.15f;
constexpr float SCALE_IN_SECONDS = 0.25f;

} // namespace

void PlayerPawn::Move(const std::vector<Ref<Tile>>& tiles) {
    if (tiles.empty()) {
        throw std::invalid_argument("A walk needs at least one tile.");
    }
    _isMoving = true;
    Events::ToggleInputLock.Raise(true);
    const Sequence walk(this);
    for (const Ref<Tile>& tile : tiles) {
        walk.Append(StepTo(tile));
    }
    // The index is read now, because the last tile may be replaced before the walk ends.
    _walk = walk.OnComplete([this, target = tiles.back()->TileIndex()] { Arrive(target); });
}

void PlayerPawn::Teleport(const Tile& tile, bool animate, bool triggerEvent) {
    const Vec3 position = PinPosition(tile);
    if (!animate) {
        GetNode().SetPosition(position);
        // An earlier shrink may have left the pawn small, so the scale is set along with the
        // place.
        GetNode().SetLocalScale(1);
        return;
    }
    // A pawn that is already tiny shrinks in 0 seconds, so it reappears without a needless wait.
    const bool isShrunken = VectorExtensions::IsZero(GetNode().LocalScale(), SHRUNKEN_SCALE);
    Tween::Scale(this, 0.0f, isShrunken ? 0 : SHRINK_SECONDS)
        .Eased(Ease::InBack)
        .OnComplete([=, this, index = tile.TileIndex()] { Reappear(position, index, triggerEvent); });
}

void PlayerPawn::Jump(const Tile& tile) {
    // From a height of 1 the pawn rises to 1.7 in a quarter of a second, and comes down in
    // another.
    const float peak = GetNode().Position().y + JUMP_HEIGHT;
    _hop.Kill();
    _hop = Sequence(this)
               .Append(Tween::MoveY(this, peak, HALF_JUMP_SECONDS).Eased(Ease::OutQuad))
               .Append(Tween::MoveY(this, tile.GetFootPosition().y, HALF_JUMP_SECONDS).Eased(Ease::InQuad));
}

void PlayerPawn::FallDown() {
    const Vec3 position = GetNode().Position();
    Tween::MoveY(this, position.y, FALL_SECONDS)
        .From(position.y + FALL_HEIGHT)
        .Eased(Ease::OutBounce)
        .OnComplete([this, position] { GetNode().SetPosition(position); });
}

void PlayerPawn::Bounce() {
    const float height = GetNode().Position().y;
    _hop.Kill();
    _hop = Sequence(this)
               .Append(Tween::MoveY(this, height - BOUNCE_DEPTH, HALF_BOUNCE_SECONDS))
               .Append(Tween::MoveY(this, height, HALF_BOUNCE_SECONDS));
}

void PlayerPawn::ScaleIn() {
    Tween::Scale(this, 1.0f, SCALE_IN_SECONDS).From(0.0f).Eased(Ease::OutBack);
}

void PlayerPawn::Sparkle() {
    _sparklingParticles->SetActive(true);
    _sparklingParticles->Play();
}

void PlayerPawn::Injure(bool activate) {
    // A request made before the first OnEnable is only remembered, since OnEnable hides the
    // injured look. Asking for false in the meantime withdraws it.
    _injureOnEnable = activate && !_enabled;
    // A look that is already as asked is left alone, so its particles do not start again.
    if (_injureOnEnable || _injuredPin->ActiveSelf() == activate) {
        return;
    }
    if (activate) {
        _injuredParticles->SetActive(true);
        _injuredParticles->Play();
    } else {
        _injuredParticles->Stop();
    }
    _injuredPin->SetActive(activate);
}

void PlayerPawn::CleanUp() {
    _walk.Kill();
    _hop.Kill();
    Tween::KillOn(GetNode());
    _animator->GetNode().SetLocalPosition(Vec3(0));
    // A walk that is cut short does not reach Arrive, which otherwise clears this.
    _isMoving = false;
}

void PlayerPawn::OnCreate() {
    // Kept for OnEnable, since an animation that was cut short can leave the model turned or
    // scaled.
    _originalRotation = _animator->GetNode().LocalRotation();
    _originalScale = _animator->GetNode().LocalScale();
}

void PlayerPawn::OnEnable() {
    // Must come before the call of Injure below, which would otherwise put the request off again
    // instead of showing the look and clearing the request.
    _enabled = true;
    _sparklingParticles->SetActive(false);
    _injuredParticles->SetActive(false);
    _injuredPin->SetActive(false);
    _animator->GetNode().SetLocalRotation(_originalRotation);
    _animator->GetNode().SetLocalScale(_originalScale);
    ScaleIn();
    if (_injureOnEnable) {
        Injure(true);
    }
}

Vec3 PlayerPawn::PinPosition(const Tile& tile) const {
    return tile.GetFootPosition() + _footOffset;
}

Tween PlayerPawn::StepTo(const Ref<Tile>& tile) {
    // The index is taken while the tile is still there, so that the landing can be reported
    // without it.
    const auto land = [tile, index = tile->TileIndex()] {
        Services::Get<IHapticService>()->Play(HapticPreset::Light);
        // A bonus may have replaced the tile since the walk began.
        tile ? tile->StepOn() : Events::Board::PlayerSteppedOnTile.Raise(index);
    };
    return Tween::Move(this, PinPosition(*tile), _moveDuration)
        .Eased(_moveCurve)
        .OnStart([this] { _animator->SetTrigger("Jump"); })
        .OnComplete(land);
}

void PlayerPawn::Arrive(int tileIndex) {
    if (_injuredPin->ActiveSelf()) {
        Injure(false);
    }
    // Cleared before the stop signal, so that its listeners find the pawn at rest.
    _isMoving = false;
    Bounce();
    Events::Board::PlayerStoppedOnTile.Raise(tileIndex);
}

void PlayerPawn::Reappear(Vec3 position, int tileIndex, bool triggerEvent) {
    GetNode().SetPosition(position);
    Tween::Scale(this, 1.0f, REGROW_SECONDS).Eased(Ease::OutBack);
    if (triggerEvent) {
        // The signals come halfway through the regrowth of one second. The step goes before the
        // stop, as it does on a walk.
        Delay::For(this, TELEPORT_SIGNAL_DELAY).OnComplete([tileIndex] {
            Events::Board::PlayerSteppedOnTile.Raise(tileIndex);
            Events::Board::PlayerStoppedOnTile.Raise(tileIndex);
        });
    }
}

} // namespace kelmora
