#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelmora::server {

inline constexpr const char* SigningKeyVariable = "KELMORA_SIGNING_KEY";
inline constexpr const char* ClientMagicVariable = "KELMORA_CLIENT_MAGIC";

/// The two secrets that a client and its backend share. Never log them.
struct Keys {
    std::string SigningKey;
    std::string ClientMagic;

    bool operator==(const Keys&) const = default;
};

/// An upper-case GUID.
bool IsSigningKey(std::string_view text);
/// Nine hexadecimal digits.
bool IsClientMagic(std::string_view text);

/// Random keys of the right forms.
Keys MakeKeys();

/// Reads `stateFolder/keys`. When it is missing or damaged, makes random keys and stores them there with mode 0600;
/// throws std::runtime_error if that fails.
Keys LoadOrCreateKeys(const std::filesystem::path& stateFolder);

} // namespace kelmora::server
