#pragma once

#include <string>
#include <string_view>

/// Bytes travel in `std::string`. Safe from any thread.
namespace kelmora::Crypto {

/// 32 bytes.
std::string HmacSha256(std::string_view key, std::string_view message);
/// The standard alphabet, filled up with "=".
std::string ToBase64(std::string_view bytes);

} // namespace kelmora::Crypto
