#pragma once

#include "engine/core/random.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

class Sprite;

/// Who the player is, as the profile file and the backend hold it.
struct IxUserProfile {
    IxUserProfile() = default;
    /// Under a new user id.
    IxUserProfile(std::string screenName, std::string avatar)
        : UserId(Random::NewGuid()), ScreenName(std::move(screenName)), Avatar(std::move(avatar)) {}

    std::string UserId;
    std::string DeviceId;
    std::string ScreenName;
    /// The avatar picture's name.
    std::string Avatar;
    /// Set by whoever loads it; never stored or sent.
    std::shared_ptr<Sprite> AvatarSprite;
    std::optional<std::string> Email;
    /// The Unix second of the last local edit, and the last such value that the backend accepted.
    int LastClientUpdate = 0;
    int LastServerUpdate = 0;
    std::string Version = "1.1";
    KELMORA_MEMBERS(IxUserProfile, UserId, DeviceId, ScreenName, Avatar, Email, LastClientUpdate, LastServerUpdate,
                    Version)
};

} // namespace kelmora
