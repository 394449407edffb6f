#pragma once

#include "server/impl/calendar.hpp"
#include "server/impl/chance.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::server {

class Database;

/// Who someone is to other players.
struct Identity {
    std::string UserId;
    std::string ScreenName;
    std::string Avatar;

    /// A GUID, a name such as "SunnyFjord042" and one of the game's avatars.
    static Identity Invent(Chance& chance);
    static bool IsAvatar(std::string_view name);
};

/// A row of the players' table.
struct Player : Identity {
    /// Empty for a player who signed in without ever registering here.
    std::string DeviceId;
    std::string Email;
    /// The client's stamp of the last profile edit that it sent.
    Seconds EditedAt = 0;
    Seconds JoinedAt = 0;
    /// The player's co-explorers and their races are drawn from it.
    std::uint64_t Seed = 0;

    static std::optional<Player> Find(Database& database, std::string_view userId);
    static std::optional<Player> FindByDevice(Database& database, std::string_view deviceId);
    /// The next new player of this backend; not stored until saved.
    static Player Invent(Database& database, std::uint64_t backendSeed, Seconds now);

    void Save(Database& database) const;
};

} // namespace kelmora::server
