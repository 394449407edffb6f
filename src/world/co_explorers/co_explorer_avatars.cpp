/*
 * Asks the user service for a member's picture and renames the avatar after the one that came, so
 * name and picture agree.
 */
#include "world/co_explorers/co_explorer_avatars.hpp"

#include "engine/graphics/sprite.hpp"
#include "frame/services/services.hpp"
#include "player/user/ix_user_service.hpp"

namespace kelmora {

Task<> LoadAvatarOf(CoExplorerIdentity* member) {
    member->AvatarSprite = co_await Services::Get<IIxUserService>()->ValidateAvatar(member->Avatar);
    if (member->AvatarSprite) {
        member->Avatar = member->AvatarSprite->Name();
    }
}

} // namespace kelmora
