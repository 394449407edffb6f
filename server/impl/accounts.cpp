/*
 * Registers devices, signs players in and saves their profiles without storing any session.
 * `Register` finds or invents the player of a device, `Authenticate` checks the client's signature
 * and hands out a token, and `Bearer` checks that token by building it again from the user id in
 * it. `SaveProfile` and `CheckOwnUserId` need `call.Player` to be set already.
 */
#include "server/impl/accounts.hpp"

#include "server/impl/body.hpp"
#include "server/impl/crypto.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace kelmora::server::accounts {
namespace {

constexpr std::string_view BearerScheme = "Bearer ";
constexpr size_t MaxIdLength = 128;
constexpr int MaxScreenNameLetters = 32;
constexpr Seconds CookieLifetime = 365 * Day;

/// Ids end up in headers and addresses, so they are visible ASCII.
bool IsId(std::string_view text) {
    // A UTF-8 byte outside ASCII fails whether `char` is signed or not: it is either negative or
    // above '~'.
    const auto isVisible = [](char letter) { return letter > ' ' && letter <= '~'; };
    return !text.empty() && text.size() <= MaxIdLength && std::ranges::all_of(text, isVisible);
}

/// The blank, which no id holds, keeps these apart from the signatures that clients make.
std::string Seal(const Call& call, std::string_view purpose, std::string_view id) {
    // For the purpose "bearer" and the id "ab" the signed text is " bearer ab". The purpose keeps
    // the seal of a device from passing as that of a user.
    return Sign(call.Settings.Keys->SigningKey, fmt::format(" {} {}", purpose, id));
}

std::string TokenOf(const Call& call, std::string_view userId) {
    return fmt::format("{}.{}", userId, Seal(call, "bearer", userId));
}

/// Without control characters and outer blanks, and cut between two letters.
std::string CleanScreenName(std::string_view name) {
    std::string cleaned;
    int letters = 0;
    for (const unsigned char byte : name) {
        if (byte < ' ' || (byte == ' ' && cleaned.empty())) {
            continue;
        }
        // Continuation bytes in UTF-8 look like 10xxxxxx, so every other byte starts a letter. The
        // loop ends at the start of the 33rd letter, which leaves the 32nd with all its bytes.
        const bool startsLetter = (byte & 0xC0) != 0x80;
        if (startsLetter && ++letters > MaxScreenNameLetters) {
            break;
        }
        cleaned += static_cast<char>(byte);
    }
    // In an empty text `find_last_not_of` gives `npos`, and adding 1 wraps to 0, so the call
    // erases nothing.
    cleaned.erase(cleaned.find_last_not_of(' ') + 1);
    return cleaned;
}

Json ProfileOf(const Player& player) {
    return {{"UserId", player.UserId},
            {"DeviceId", player.DeviceId},
            {"ScreenName", player.ScreenName},
            {"Avatar", player.Avatar},
            {"Email", player.Email},
            {"LastClientUpdate", player.EditedAt},
            {"LastServerUpdate", player.EditedAt},
            {"Version", "1.1"}};
}

Player InventPlayer(const Call& call) {
    return Player::Invent(call.Database, *call.Settings.Seed, call.Now);
}

} // namespace

Response Register(const Call& call) {
    const std::string& deviceId = call.Argument;
    if (!IsId(deviceId)) {
        throw Refusal(Status::BadRequest, "This is no device id");
    }
    // A device that registers again gets the player it already has.
    std::optional<Player> player = Player::FindByDevice(call.Database, deviceId);
    if (!player) {
        player = InventPlayer(call);
        player->DeviceId = deviceId;
        player->Save(call.Database);
    }
    Response response = Reply(ProfileOf(*player));
    response.SetCookie =
        fmt::format("devicetoken={}; Path=/; Max-Age={}; HttpOnly", Seal(call, "device", deviceId), CookieLifetime);
    return response;
}

Response Authenticate(const Call& call) {
    const Json body = ParseObject(call.Request);
    const std::string userId = ReadText(body, "UserId");
    // A missing timestamp or signature is refused with 400. A missing user id reads as empty and
    // fails `IsId` below, which gives 401.
    const std::string expected = Sign(call.Settings.Keys->SigningKey, userId + RequireText(body, "Timestamp"));
    if (!SecretsMatch(RequireText(body, "Signature"), expected) || !IsId(userId)) {
        throw Refusal(Status::Unauthorized, "The signature is not that of a player");
    }
    // A game registers only once. If this backend's state was lost since, turning it away would be for ever.
    if (!Player::Find(call.Database, userId)) {
        Player player = InventPlayer(call);
        // The signed id replaces the invented one before the save, as `Bearer` will look the
        // player up by the id in the token.
        player.UserId = userId;
        player.Save(call.Database);
    }
    return Reply({{"Token", TokenOf(call, userId)}});
}

Response SaveProfile(const Call& call) {
    const Json body = ParseObject(call.Request);
    CheckOwnUserId(call, ReadText(body, "UserId"));

    Player player = *call.Player;
    // A name that is empty after cleaning, or a text that is no avatar, leaves the old value in
    // place. The email and the edit time are taken as they come, so leaving them out sets them to
    // empty and 0.
    if (const std::string name = CleanScreenName(ReadText(body, "ScreenName")); !name.empty()) {
        player.ScreenName = name;
    }
    if (const std::string avatar = ReadText(body, "Avatar"); Identity::IsAvatar(avatar)) {
        player.Avatar = avatar;
    }
    player.Email = ReadText(body, "Email");
    player.EditedAt = ReadInt(body, "LastClientUpdate");
    player.Save(call.Database);
    return Reply(ProfileOf(player));
}

Player Bearer(const Call& call) {
    const std::string_view header = call.Request.Authorization;
    if (header.starts_with(BearerScheme)) {
        const std::string_view token = header.substr(BearerScheme.size());
        // The last dot counts, because an id may hold dots itself; the seal must therefore have
        // none. Without any dot the whole token is taken for the id, and the comparison fails, as
        // `TokenOf` always adds one.
        const std::string_view userId = token.substr(0, token.rfind('.'));
        std::optional<Player> player = Player::Find(call.Database, userId);
        if (SecretsMatch(token, TokenOf(call, userId)) && player) {
            return std::move(*player);
        }
    }
    throw Refusal(Status::Unauthorized, "This request needs a valid bearer token");
}

void CheckOwnUserId(const Call& call, std::string_view userId) {
    // A body may leave the id out; the token alone then says who is meant.
    if (!userId.empty() && userId != call.Player->UserId) {
        throw Refusal(Status::Forbidden, "UserId names another player");
    }
}

} // namespace kelmora::server::accounts
