/*
 * Copies the player's id, name and level when it is built, and starts loading the avatar that the
 * popup awaits later.
 */
#include "player/profile/user_profile_popup_context.hpp"

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"

namespace kelmora {

UserProfilePopupContext::UserProfilePopupContext() : UserProfile(Services::Get<IIxUserService>()->Get()) {
    UserId = Require(UserProfile).UserId;
    ScreenName = UserProfile->ScreenName;
    // Must come after the profile check above, as LoadAvatar dereferences the profile.
    _avatarLoad = LoadAvatar();

    UserProgression = Services::Get<IProgressionService>()->Get();
    const auto xp = static_cast<float>(Require(UserProgression).Value(StatsType::Xp));
    const auto levels = Services::Get<PlayerLevelRegistry>();
    CurrentLevel = levels->GetCurrent(xp);
    NextLevel = levels->GetNext(xp);
}

Task<std::shared_ptr<Sprite>> UserProfilePopupContext::LoadAvatar() {
    const auto profile = UserProfile;
    // The sprite is stored on the profile, so once it is there a later load reuses it without
    // another validation.
    if (!profile->AvatarSprite) {
        profile->AvatarSprite = co_await Services::Get<IIxUserService>()->ValidateAvatar(profile->Avatar);
    }
    co_return profile->AvatarSprite;
}

} // namespace kelmora
