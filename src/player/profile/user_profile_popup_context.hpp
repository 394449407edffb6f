#pragma once

#include "engine/tasks/task.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/progression/user_progression.hpp"
#include "player/user/ix_user_profile.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

/// What the player changed. An empty text means unchanged.
struct UserProfilePopupResult final : IPopupResult {
    std::string NewAvatar;
    std::string NewScreenName;
};

/// The player's profile and level as they stand. The popup stores nothing: whoever shows it acts on the result.
class UserProfilePopupContext final : public PopupContext<UserProfilePopupResult>, public Object {
public:
    /// Throws when there is no profile.
    UserProfilePopupContext();

    PopupType Type() const override { return PopupType::UserProfile; }

    /// The same picture for every caller.
    Task<std::shared_ptr<Sprite>> GetAvatarSpriteAsync() const { return _avatarLoad; }

    std::shared_ptr<PlayerLevelInfo> CurrentLevel;
    /// Null at the last level.
    std::shared_ptr<PlayerLevelInfo> NextLevel;
    std::string UserId;
    std::string ScreenName;
    std::shared_ptr<kelmora::UserProgression> UserProgression;
    std::shared_ptr<IxUserProfile> UserProfile;

private:
    Task<std::shared_ptr<Sprite>> LoadAvatar();

    Task<std::shared_ptr<Sprite>> _avatarLoad;
};

} // namespace kelmora
