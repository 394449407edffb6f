#include "player/profile/impl/screen_name.hpp"

#include "engine/core/strings.hpp"

namespace kelmora {

namespace {

/// Null; the zero-width space, non-joiner and joiner; the two direction marks; the word joiner; the zero-width no-break
/// space; the braille blank; the soft hyphen.
constexpr std::array<char32_t, 10> INVISIBLE_CHARACTERS = {0x0000, 0x200B, 0x200C, 0x200D, 0x200E,
                                                           0x200F, 0x2060, 0xFEFF, 0x2800, 0x00AD};

} // namespace

std::string SanitizeScreenName(std::string_view name, std::string fallback) {
    std::u32string characters = DecodeUtf8(Trim(name));
    std::erase_if(characters,
                  [](char32_t character) { return std::ranges::count(INVISIBLE_CHARACTERS, character) > 0; });
    return characters.empty() ? std::move(fallback) : EncodeUtf8(characters);
}

} // namespace kelmora
