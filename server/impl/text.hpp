#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::server {

/// Keeps empty pieces; the views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Nothing unless all of the text is one decimal number.
std::optional<int> ParseInt(std::string_view text);

/// 128 bits as a lower-case version 4 GUID.
std::string FormatGuid(std::uint64_t high, std::uint64_t low);

} // namespace kelmora::server
