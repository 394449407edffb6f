#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

/// Letter case here is that of ASCII; other bytes stay as they are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Removes leading and trailing white space, Unicode's included.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// "True" or "False", as the log writes flags.
inline std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The number that the whole text spells, in any locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace kelmora
