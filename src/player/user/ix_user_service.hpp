#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "player/user/ix_user_profile.hpp"

namespace kelmora {

enum class IxUserProfileProperty { LastServerUpdate, ScreenName, Avatar };
BOOST_DESCRIBE_ENUM(IxUserProfileProperty, LastServerUpdate, ScreenName, Avatar)

/// The player's profile, and made-up players for events.
class IIxUserService {
public:
    using Profile = std::shared_ptr<IxUserProfile>;

    virtual ~IIxUserService() = default;

    /// Listens for edits of one property: `AddListener(IxUserProfileProperty::Avatar, this, &Widget::ShowAvatar)`.
    template <class Owner, class Handler>
    void AddListener(IxUserProfileProperty property, Owner* owner, Handler handler) {
        Listeners(property).Add(owner, handler);
    }

    template <class Owner, class Method>
    void RemoveListener(IxUserProfileProperty property, Owner* owner, Method method) {
        Listeners(property).Remove(owner, method);
    }

    /// The local profile, after registering the player when there is none; null when that fails.
    virtual Task<Profile> Create() = 0;
    /// Read anew from its file; null when there is none.
    virtual Profile Get() = 0;
    virtual std::optional<std::string> GetUserId() = 0;
    /// Pushes local edits to the backend.
    virtual Task<> Sync() = 0;
    /// That avatar's picture, or another's when there is no such avatar.
    virtual Task<std::shared_ptr<Sprite>> ValidateAvatar(std::string avatarName) = 0;
    virtual std::string GetRandomAvatar() = 0;
    virtual std::vector<Profile> GetFakeUsers() = 0;
    virtual Profile GetRandomFakeUser() = 0;
    virtual void UpdateProperty(IxUserProfileProperty property, const std::string& value, bool keepClientTimeStamp) = 0;
    virtual void UpdateProperty(IxUserProfileProperty property, int value, bool keepClientTimeStamp) = 0;

protected:
    virtual Signal<Profile>& Listeners(IxUserProfileProperty property) = 0;
};

} // namespace kelmora
