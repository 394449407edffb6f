/*
 * Manages the player's profile by going back to the storage for each read and edit, so that only
 * the user id is cached here. Edits end in Edit, which loads the profile, changes one field,
 * stamps it, saves it and then tells that property's listeners. Two timestamps inside the profile
 * drive Sync: a client stamp newer than the server's means that there is something to push.
 * Backend answers that can't be parsed become failed results, so Create and Sync just check
 * IsSuccessful.
 */
#include "player/user/impl/ix_user_service.hpp"

#include "backend/api/users_api.hpp"
#include "backend/api/vantoro_api.hpp"
#include "content/assets/asset_services.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/user/impl/screen_name_generator.hpp"

namespace kelmora {

namespace {

// Pads to two digits, so 7 gives "player_avatar_07".
std::string AvatarName(int number) {
    return fmt::format("player_avatar_{:02}", number);
}

// UserModuleInstaller::InitialiseAsync reads this flag at its start, and leaves out its Sync when
// it is 1.
void MarkSynced() {
    Settings().SetInt(Constants::IxUser::USER_SYNCED, 1);
}

/// An answer that can't be read, such as a hotel network's sign-in page, is a failure like any other.
Task<TaskResult<IIxUserService::Profile>> RegisterDevice() {
    try {
        co_return co_await Services::Get<IVantoroApi>()->Users().RegisterUser(Platform::Get<AppInfo>()->DeviceId);
    } catch (const JsonError& error) {
        co_return {.Message = error.what()};
    }
}

Task<TaskResult<IIxUserService::Profile>> PushProfile(IxUserProfile profile) {
    try {
        co_return co_await Services::Get<IVantoroApi>()->Users().Save(std::move(profile));
    } catch (const JsonError& error) {
        Logger().Error("#Networking# The answer to the saved profile can't be read.", error);
        co_return {.Message = error.what()};
    }
}

} // namespace

IxUserService::IxUserService(std::shared_ptr<IIxUserStorage> storage) : _storage(std::move(storage)) {
    for (int number = 0; number < Constants::AvatarCount; ++number) {
        _fakeUsers.push_back(std::make_shared<IxUserProfile>(GenerateScreenName(), AvatarName(number)));
    }
}

Task<IIxUserService::Profile> IxUserService::Create() {
    // Asks the storage rather than Get, which would log an error for a player who is merely new.
    if (Profile stored = _storage->Get()) {
        co_return stored;
    }
    const TaskResult<Profile> answer = co_await RegisterDevice();
    if (!answer.IsSuccessful) {
        Logger().Error("Failed to create user. Error: {}", answer.Message);
        co_return nullptr;
    }
    _storage->Save(answer.Content);
    MarkSynced();
    Settings().Save();
    co_return answer.Content;
}

IIxUserService::Profile IxUserService::Get() {
    Profile profile = _storage->Get();
    if (!profile) {
        Logger().Error("Failed to get user profile. Profile is null - Has it been Created?");
    }
    return profile;
}

// Once an id is found it is kept and the file is no longer read for it. Until then each call tries
// again, and returns nothing while there is no profile.
std::optional<std::string> IxUserService::GetUserId() {
    if (const Profile profile = _userId ? nullptr : Get()) {
        _userId = profile->UserId;
    }
    return _userId;
}

Task<> IxUserService::Sync() {
    const Profile sent = Get();
    if (!sent) {
        Logger().Error("Failed to sync user profile. Local profile is null.");
        co_return;
    }
    // With a client stamp of 1000 and a server stamp of 900 the profile is pushed; afterwards both
    // are 1000 and the next call stops here.
    if (sent->LastServerUpdate >= sent->LastClientUpdate) {
        co_return;
    }
    const TaskResult<Profile> answer = co_await PushProfile(*sent);
    if (!answer.IsSuccessful) {
        co_return;
    }
    MarkSynced();
    // The backend may answer with another screen name, which is adopted. Keeping the client stamp
    // stops this from counting as a local edit that needs pushing.
    if (answer.Content && answer.Content->ScreenName != sent->ScreenName) {
        UpdateProperty(IxUserProfileProperty::ScreenName, answer.Content->ScreenName, true);
    }
    // Records the stamp that was sent, not the present time. If 1000 was sent and an edit at 1005
    // came in during the wait, the server stamp becomes 1000 and the next Sync still finds 1005 to
    // push.
    UpdateProperty(IxUserProfileProperty::LastServerUpdate, sent->LastClientUpdate, true);
}

// The name is taken by value because the coroutine still needs it after its first wait.
Task<std::shared_ptr<Sprite>> IxUserService::ValidateAvatar(std::string avatarName) {
    const auto avatars = Services::Get<IAvatarAssetService>();
    const bool exists = co_await avatars->AvatarExists(avatarName);
    co_return co_await avatars->LoadAvatarAsync(exists ? avatarName : GetRandomAvatar());
}

std::string IxUserService::GetRandomAvatar() {
    return AvatarName(Random::Range(0, Constants::AvatarCount));
}

template <class T>
void IxUserService::Edit(IxUserProfileProperty property, T IxUserProfile::* field, const T& value,
                         bool keepClientTimeStamp) {
    const Profile profile = _storage->Get();
    if (!profile) {
        Logger().Error("Failed to update user profile. Profile is null.");
        return;
    }
    // Stops a property paired with the wrong kind of value, such as Avatar with an int, before
    // anything is changed or saved.
    if (!field) {
        Logger().Error("Failed to update user profile. Unknown property: property");
        return;
    }
    (*profile).*field = value;
    if (!keepClientTimeStamp) {
        profile->LastClientUpdate = UnixTime::Seconds();
    }
    _storage->Save(profile);
    // Raised after the save, so a handler that calls Get already reads the new value.
    Listeners(property).Raise(profile);
}

void IxUserService::UpdateProperty(IxUserProfileProperty property, const std::string& value, bool keepClientTimeStamp) {
    std::string IxUserProfile::* field = nullptr;
    if (property == IxUserProfileProperty::Avatar) {
        field = &IxUserProfile::Avatar;
    } else if (property == IxUserProfileProperty::ScreenName) {
        field = &IxUserProfile::ScreenName;
    }
    Edit(property, field, value, keepClientTimeStamp);
}

void IxUserService::UpdateProperty(IxUserProfileProperty property, int value, bool keepClientTimeStamp) {
    const bool isKnown = property == IxUserProfileProperty::LastServerUpdate;
    Edit(property, isKnown ? &IxUserProfile::LastServerUpdate : nullptr, value, keepClientTimeStamp);
}

} // namespace kelmora
