/*
 * Reads and writes colours as hex text with 8 bits a channel. Parse insists on a leading '#',
 * while ToHex writes neither that nor the alpha.
 */
#include "engine/math/color.hpp"

#include "engine/math/math.hpp"

#include <fmt/format.h>

#include <charconv>

namespace kelmora {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and
    // fails.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? FromRgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f) : FromRgb(bits);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
}

} // namespace kelmora
