#pragma once

#include "board/tiles/short_tap.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Sprite;
class Tile;

/// The spinning coin with a friend's face that hovers over a tile, and explains itself when tapped.
class FriendEventCoin final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Without a picture its faces are white. A failure is logged, and leaves it where it is.
    void SetTile(const Ref<kelmora::Tile>& tile, std::shared_ptr<Sprite> avatarSprite);
    const Ref<kelmora::Tile>& Tile() const { return _tile; }

    void OnPointerDown(const PointerEvent& event) override { _tap.Press(event); }
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override;

    void ShowAvatar(const std::shared_ptr<Sprite>& avatar);

    Ref<kelmora::Tile> _tile;
    std::vector<Ref<MeshRenderer>> _avatarMeshes;
    Tween _appearTween;
    Tween _rotateTween;
    ShortTap _tap;
    KELMORA_COMPONENT(FriendEventCoin, _avatarMeshes)
};

} // namespace kelmora
