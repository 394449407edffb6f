/*
 * Cuts text into pieces, reads whole numbers and writes GUIDs.
 */
#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <charconv>

namespace kelmora::server {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: empty when the text ends in one, and the only piece when
    // there is none.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // from_chars stops at the first stray character, so 12x fails the second test, and an overflow
    // fails the first.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string FormatGuid(std::uint64_t high, std::uint64_t low) {
    // The top 14 bits of `low` follow the fixed bits 10, so this group starts with 8, 9, a or b.
    const std::uint64_t variant = 0x8000 | (low >> 50);
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF, variant,
                       low & 0xFFFF'FFFF'FFFF);
}

} // namespace kelmora::server
