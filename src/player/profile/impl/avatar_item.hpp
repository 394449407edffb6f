#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Button;

/// One of the avatars that the profile's editor offers. Its picture's name is the avatar's.
class AvatarItem final : public Component {
public:
    void SetSelected(const std::shared_ptr<Sprite>& selectedSprite);

    Signal<std::shared_ptr<Sprite>> AvatarClicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAvatarClicked();

    std::shared_ptr<Sprite> _avatarSprite;
    Ref<Button> _button;
    Ref<Node> _outline;
    Tween _sequenceSelected;
    Tween _sequenceUnselected;
    KELMORA_COMPONENT(AvatarItem, _avatarSprite, _button, _outline)
};

} // namespace kelmora
