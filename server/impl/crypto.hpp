#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora::server {

/// HMAC-SHA256, in standard Base64.
std::string Sign(std::string_view key, std::string_view message);

/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view given, std::string_view expected);

/// From the system's generator; fit for keys.
std::uint64_t SecureRandom();

} // namespace kelmora::server
