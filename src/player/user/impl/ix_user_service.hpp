/*
 * Declares the profile service, which puts change signals, a cached user id and a list of made-up
 * players on top of a profile storage. Both UpdateProperty overloads lead to the one Edit
 * template, whose definition is in the source file and can be used just there.
 */
#pragma once

#include "player/user/impl/ix_user_storage.hpp"
#include "player/user/ix_user_service.hpp"

#include <map>

namespace kelmora {

class IxUserService final : public IIxUserService, public Object {
public:
    explicit IxUserService(std::shared_ptr<IIxUserStorage> storage);

    Task<Profile> Create() override;
    Profile Get() override;
    std::optional<std::string> GetUserId() override;
    Task<> Sync() override;
    Task<std::shared_ptr<Sprite>> ValidateAvatar(std::string avatarName) override;
    std::string GetRandomAvatar() override;
    // The vector is a copy but its profiles are shared, so a change to one shows up for later
    // callers too.
    std::vector<Profile> GetFakeUsers() override { return _fakeUsers; }
    Profile GetRandomFakeUser() override { return Random::Pick(_fakeUsers); }
    void UpdateProperty(IxUserProfileProperty property, const std::string& value, bool keepClientTimeStamp) override;
    void UpdateProperty(IxUserProfileProperty property, int value, bool keepClientTimeStamp) override;

private:
    // The signal is created on first use, and std::map keeps the reference valid when other
    // properties are added.
    Signal<Profile>& Listeners(IxUserProfileProperty property) override { return _actionContainers[property]; }

    /// `field` is null for a property that does not take such a value.
    template <class T>
    void Edit(IxUserProfileProperty property, T IxUserProfile::* field, const T& value, bool keepClientTimeStamp);

    std::shared_ptr<IIxUserStorage> _storage;
    std::map<IxUserProfileProperty, Signal<Profile>> _actionContainers;
    std::vector<Profile> _fakeUsers;
    std::optional<std::string> _userId;
};

} // namespace kelmora
