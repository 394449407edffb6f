/*
 * Sets a coin above a tile, paints its faces and keeps it turning. SetTile may be called again to
 * move the coin, which then grows in anew. Disabling the coin stops both its growth and its
 * turning.
 */
#include "board/props/friend_event_coin.hpp"

#include "board/tiles/tile.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

namespace {

constexpr std::string_view BASE_MAP = "_BaseMap";
constexpr float HOVER_HEIGHT = 0.3f;
constexpr float TOOLTIP_HEIGHT = 0.5f;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float TURN_SECONDS = 4;
constexpr Vec3 FULL_TURN{0, 360, 0};

} // namespace

void FriendEventCoin::SetTile(const Ref<kelmora::Tile>& tile, std::shared_ptr<Sprite> avatarSprite) {
    try {
        _tile = tile;
        ShowAvatar(avatarSprite);
        GetNode().SetPosition(tile->GetFootPosition() + AXIS_UP * HOVER_HEIGHT);
        // An earlier growth may still be running, and two tweens must not drive the same scale.
        _appearTween.Kill();
        _appearTween = Tween::Scale(this, 1.0f, APPEAR_SECONDS).From(0.0f).Eased(Ease::OutBack);
    } catch (const std::exception& error) {
        Logger().Error("Failed to set FriendEventCoin tile", error);
    }
}

void FriendEventCoin::OnPointerUp(const PointerEvent& event) {
    // OnPointerDown notes the press, and the tooltip shows only if this release completes it as a
    // tap.
    if (_tap.EndsWith(event)) {
        Services::Get<ITooltipService>()->Show({.Title = "Friend Event",
                                                .Description = "Land here to receive a gift from another player",
                                                .Position = GetNode().Position() + AXIS_UP * TOOLTIP_HEIGHT,
                                                .WorldSpace = true});
    }
}

void FriendEventCoin::OnStart() {
    // A full turn ends at the angle where it began, so it has to be allowed past 360 degrees to
    // move at all. The linear pace hides the seam between loops.
    _rotateTween =
        Tween::Rotate(this, FULL_TURN, TURN_SECONDS, Turn::Beyond360).Eased(Ease::Linear).Loops(Tween::ENDLESS);
}

void FriendEventCoin::OnDisable() {
    _rotateTween.Kill();
    _appearTween.Kill();
}

void FriendEventCoin::ShowAvatar(const std::shared_ptr<Sprite>& avatar) {
    for (const Ref<MeshRenderer>& mesh : _avatarMeshes) {
        if (avatar) {
            mesh->OwnMaterial().SetSprite(BASE_MAP, avatar);
        } else {
            // Set outright, so that the face of an earlier friend does not stay on the coin.
            mesh->OwnMaterial().SetTexture(BASE_MAP, Texture::White());
        }
    }
}

} // namespace kelmora
