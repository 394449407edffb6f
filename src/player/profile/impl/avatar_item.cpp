/*
 * Plays a short punch of scale when an avatar is picked or loses its selection, and shows an
 * outline on the selected one.
 */
#include "player/profile/impl/avatar_item.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/ui/button.hpp"

namespace kelmora {

namespace {

constexpr Vec3 PUNCH{0.2f};
constexpr float PUNCH_SECONDS = 0.3f;

// Built once, paused and kept alive, so that it can be rewound and replayed.
Tween PausedPunch(const Component& item, Vec3 punch) {
    return Tween::PunchScale(item, punch, PUNCH_SECONDS, {.Vibrato = 1, .Elasticity = 1}).KeepAlive().Pause();
}

} // namespace

void AvatarItem::SetSelected(const std::shared_ptr<Sprite>& selectedSprite) {
    // Compares the sprite objects, not their names.
    const bool isSelected = selectedSprite == _avatarSprite;
    // The outline still shows the previous state here, so only an item that loses its selection
    // plays the second punch.
    if (_outline->ActiveSelf() && !isSelected) {
        _sequenceSelected.Rewind();
        _sequenceUnselected.Restart();
    }
    _outline->SetActive(isSelected);
}

void AvatarItem::OnCreate() {
    _sequenceSelected = PausedPunch(*this, PUNCH);
    // The negated punch shrinks the item first, where the other enlarges it.
    _sequenceUnselected = PausedPunch(*this, -PUNCH);
}

void AvatarItem::OnEnable() {
    _button->Clicked.Add(this, &AvatarItem::OnAvatarClicked);
}

void AvatarItem::OnDisable() {
    _button->Clicked.RemoveAll(this);
    _sequenceSelected.Rewind();
    _sequenceUnselected.Rewind();
}

void AvatarItem::OnAvatarClicked() {
    AvatarClicked.Raise(_avatarSprite);
    // Both tweens act on the same scale, so one is reset before the other starts.
    _sequenceUnselected.Rewind();
    _sequenceSelected.Restart();
}

} // namespace kelmora
