/*
 * Makes up players from random draws and keeps them in the players table. Player::Invent looks for
 * an identity whose id the table doesn't hold and returns the player unstored; Save then writes
 * the row. Both lookups turn their result into a player through FirstPlayer.
 */
#include "server/impl/player.hpp"

#include "server/impl/database.hpp"
#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace kelmora::server {
namespace {

constexpr std::array Avatars = {"player_avatar_00", "player_avatar_01", "player_avatar_02", "player_avatar_03",
                                "player_avatar_04", "player_avatar_05", "player_avatar_06", "player_avatar_07"};
// Short words, so that every name fits a leaderboard row.
constexpr std::array Adjectives = {"Sunny", "Brave", "Lucky", "Swift", "Merry", "Misty", "Polar", "Sandy",
                                   "Jolly", "Bold",  "Wild",  "Calm",  "Amber", "Coral", "Snowy", "Windy"};
constexpr std::array Nouns = {"Fjord", "Delta", "Oasis", "Atoll", "Dune",  "Reef",  "Peak",  "River",
                              "Trail", "Cove",  "Mesa",  "Isle",  "Ridge", "Grove", "Coast", "Lake"};
// Names pad the number to three digits, so 42 becomes 042; a higher limit would make some names
// longer.
constexpr int HighestNameNumber = 999;

std::optional<Player> FirstPlayer(const std::vector<Row>& rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    // Positions follow the column order of the players table, as the values in Save do. The three
    // must change together.
    const Row& row = rows.front();
    Player player;
    player.UserId = row.Text(0);
    player.DeviceId = row.Text(1);
    player.ScreenName = row.Text(2);
    player.Avatar = row.Text(3);
    player.Email = row.Text(4);
    player.EditedAt = row.Number(5);
    player.JoinedAt = row.Number(6);
    // A seed is stored as the signed integer with the same bits: 2^64 - 1 is kept as -1 and comes
    // back as 2^64 - 1.
    player.Seed = static_cast<std::uint64_t>(row.Number(7));
    return player;
}

} // namespace

Identity Identity::Invent(Chance& chance) {
    // The order of the draws decides the result: adding or moving one gives other players for the
    // same seed.
    const std::uint64_t high = chance.Next();
    const char* adjective = chance.Pick(Adjectives);
    const char* noun = chance.Pick(Nouns);
    return {.UserId = FormatGuid(high, chance.Next()),
            .ScreenName = fmt::format("{}{}{:03}", adjective, noun, 1 + chance.Below(HighestNameNumber)),
            .Avatar = chance.Pick(Avatars)};
}

bool Identity::IsAvatar(std::string_view name) {
    return std::ranges::find(Avatars, name) != Avatars.end();
}

std::optional<Player> Player::Find(Database& database, std::string_view userId) {
    return FirstPlayer(database.Run("SELECT * FROM players WHERE id = ?", {userId}));
}

std::optional<Player> Player::FindByDevice(Database& database, std::string_view deviceId) {
    return FirstPlayer(database.Run("SELECT * FROM players WHERE device_id = ?", {deviceId}));
}

Player Player::Invent(Database& database, std::uint64_t backendSeed, Seconds now) {
    // Only saved players count, so until Save runs another call starts from the same number.
    const std::int64_t number = database.Run("SELECT COUNT(*) FROM players").front().Number(0);
    Chance chance = Chance(backendSeed).For(static_cast<std::uint64_t>(number));
    Player player{Identity::Invent(chance)};
    // A fixed seed repeats its ids, and a player from an earlier database may have brought this one along.
    while (Find(database, player.UserId)) {
        player = {Identity::Invent(chance)};
    }
    player.JoinedAt = now;
    player.Seed = chance.Next();
    return player;
}

void Player::Save(Database& database) const {
    // An empty device id becomes NULL, because UNIQUE allows many NULLs but only one empty text.
    // REPLACE deletes any row that shares a unique value, so a second player with an empty id
    // would otherwise remove the first.
    database.Run("REPLACE INTO players VALUES (?, NULLIF(?, ''), ?, ?, ?, ?, ?, ?)",
                 {UserId, DeviceId, ScreenName, Avatar, Email, EditedAt, JoinedAt, static_cast<std::int64_t>(Seed)});
}

} // namespace kelmora::server
