#pragma once

#include "board/model/tile_type.hpp"
#include "board/tiles/short_tap.hpp"
#include "engine/core/signal.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Animator;
class BoxCollider;
class PlayerPawn;

/// One tile of a board. Its node needs a `BoxCollider`, whose height is that of the tile.
class Tile : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Initialize(int index) { _tileIndex = index; }
    int TileIndex() const { return _tileIndex; }
    TileType GetTileType() const { return _tileType; }

    /// Where a pawn stands on it.
    Vec3 GetFootPosition() const;
    /// The visible tile, which rests at the origin of this node. What is hung under it bounces along.
    Ref<Node> GetChildTileTransform() const;

    /// Animates, and raises `Events::Board::PlayerSteppedOnTile`.
    void StepOn();
    void AnimateStepOn();
    void Bounce();
    void Glow();

    /// How the prop of a hospital or an airport reacts to the pawn.
    void StoppedOn(Ref<PlayerPawn> player);
    void Leaving(Ref<PlayerPawn> player);

    /// While locked, a tap raises nothing: the board's tiles follow the input lock together.
    void SetTapsLocked(bool locked) { _tapsLocked = locked; }

    void OnPointerDown(const PointerEvent& event) override { _tap.Press(event); }
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return _tileType != TileType::Empty && !_tapsLocked; }

    Signal<Ref<Tile>> Clicked;

protected:
    void OnLoaded() override;
    void OnEnable() override;

private:
    int _tileIndex = 0;
    TileType _tileType = TileType::Empty;
    Ref<Animator> _animator;
    Ref<MeshRenderer> _meshRenderer;
    Ref<Node> _prop;
    Color _emissionTargetColor;
    Ref<BoxCollider> _collider;
    ShortTap _tap;
    bool _tapsLocked = false;
    Tween _glow;
    KELMORA_COMPONENT(Tile, _tileType, _animator, _meshRenderer, Optional(_prop))
};

} // namespace kelmora
