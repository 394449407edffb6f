/*
 * Reads and writes the profile as one JSON file. A missing file is an ordinary case and gives null
 * silently, while a file with unusable content gives null and logs an error.
 */
#include "player/user/impl/ix_user_storage.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

std::shared_ptr<IxUserProfile> Parse(std::string_view text) {
    try {
        return Json::Read<std::shared_ptr<IxUserProfile>>(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<IxUserProfile> IxUserStorage::Get() {
    const std::optional<std::string> text = Files::ReadText(_path);
    if (!text) {
        return nullptr;
    }
    auto profile = Parse(*text);
    // Parse gives null for text that can't be read; a profile that parses but has an empty user id
    // is turned down as well.
    if (!profile || profile->UserId.empty()) {
        Logger().Error("Failed to deserialize user profile.");
        return nullptr;
    }
    return profile;
}

void IxUserStorage::Save(const std::shared_ptr<IxUserProfile>& profile) {
    if (!profile) {
        Logger().Error("Failed to save user profile. Profile is null.");
        return;
    }
    Files::Replace(_path, Json::Write(*profile));
}

} // namespace kelmora
