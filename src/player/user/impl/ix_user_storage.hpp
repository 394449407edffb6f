#pragma once

#include "engine/files/files.hpp"
#include "player/user/ix_user_profile.hpp"

namespace kelmora {

class IIxUserStorage {
public:
    virtual ~IIxUserStorage() = default;

    /// Null when there is no profile that can be used.
    virtual std::shared_ptr<IxUserProfile> Get() = 0;
    virtual void Save(const std::shared_ptr<IxUserProfile>& profile) = 0;
};

/// The profile's file, read and written on the calling thread. One that does not parse, or names no player, counts as
/// none: the backend gives a device its profile back.
class IxUserStorage final : public IIxUserStorage {
public:
    std::shared_ptr<IxUserProfile> Get() override;
    void Save(const std::shared_ptr<IxUserProfile>& profile) override;

private:
    Files::Path _path = Files::PersistentDataFolder().string() + "/ix_user.json";
};

} // namespace kelmora
