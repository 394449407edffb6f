/*
 * Plays a tile's reactions to the pawn and to taps. A step bounces and flashes the tile, then
 * raises the board's event with its index, while stopping and leaving act on the prop of a
 * hospital or an airport. A release counts as a tap only if it fits the press recorded before it.
 * `OnLoaded` must run first, since it reads the collider and the resting emission that other
 * methods use.
 */
#include "board/tiles/tile.hpp"

#include "board/pawn/player_pawn.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "frame/events/events.hpp"
#include "frame/motion/delay.hpp"

namespace kelmora {

namespace {

constexpr float GLOW_SECONDS = 0.5f;
constexpr float ADMISSION_SECONDS = 0.3f;
constexpr float PROP_SCALE_SECONDS = 0.25f;

} // namespace

Vec3 Tile::GetFootPosition() const {
    return GetNode().Position() + AXIS_UP * _collider->WorldBounds().Size.y;
}

Ref<Node> Tile::GetChildTileTransform() const {
    return &_meshRenderer->GetNode();
}

void Tile::StepOn() {
    AnimateStepOn();
    Events::Board::PlayerSteppedOnTile.Raise(_tileIndex);
}

void Tile::AnimateStepOn() {
    Bounce();
    Glow();
}

void Tile::Bounce() {
    _animator->Reset();
    _animator->SetTrigger("Bounce");
}

void Tile::Glow() {
    // Ends a flash that is still running, so that two tweens never write the emission together.
    _glow.Kill();
    _glow = Tween::Emission(_meshRenderer, _emissionTargetColor, GLOW_SECONDS).From(Color::White()).Eased(Ease::Linear);
}

void Tile::StoppedOn(Ref<PlayerPawn> player) {
    if (_prop && _tileType == TileType::Hospital) {
        _prop->SetActive(true);
        // Tied to the life of the pawn, which is what the callback touches.
        Delay::For(player.Life(), ADMISSION_SECONDS).OnComplete([player] { player->ToggleVisibility(false); });
    } else if (_prop && _tileType == TileType::Airport) {
        Tween::Scale(_prop, 0.0f, PROP_SCALE_SECONDS).Eased(Ease::InBack);
    }
}

void Tile::Leaving(Ref<PlayerPawn>) {
    if (_prop && _tileType == TileType::Airport) {
        Tween::Scale(_prop, 1.0f, PROP_SCALE_SECONDS).Eased(Ease::OutBack);
    }
}

void Tile::OnPointerUp(const PointerEvent& event) {
    if (AcceptsTaps() && _tap.EndsWith(event)) {
        Clicked.Raise(this);
    }
}

void Tile::OnLoaded() {
    _collider = GetNode().Get<BoxCollider>();
    _emissionTargetColor = _meshRenderer->Emission();
}

void Tile::OnEnable() {
    if (_prop && _tileType == TileType::Hospital) {
        _prop->SetActive(false);
    }
}

} // namespace kelmora
