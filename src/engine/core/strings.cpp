/*
 * Handles UTF-8 text held in plain byte strings: ASCII case changes, trimming, splitting,
 * replacing, and conversion to and from code points. NextCharacter is the decoder that both Trim
 * and DecodeUtf8 step through, moving a shared position forward until it reaches the end of the
 * text. Trim and Split return views into the caller's bytes, so those bytes must outlive the
 * results. The other functions build new strings.
 */
#include "engine/core/strings.hpp"

#include <algorithm>

namespace kelmora {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

char Lower(char c) {
    // Plain range checks keep the C locale out of it, and bytes from 0x80 up pass through, so
    // multi-byte characters survive.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// Decodes the character at `position` and moves past it.
char32_t NextCharacter(std::string_view text, size_t& position) {
    // The caller keeps `position` below the size. At least this one byte is consumed on each call,
    // which is what ends the callers' loops. Without the unsigned cast, a byte from 0x80 up could
    // count as negative and pass for ASCII.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong
    // form, and anything above 0xF4 would exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT_CHARACTER;
    }
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For E2 82 AC it leaves 2, and the loop makes that 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // A byte that doesn't continue the character is left unread, so the next call starts on
        // it: E2 41 gives U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        character = character << 6 | (text[position++] & 0x3F);
    }
    // Indexed by the number of following bytes. A smaller result means an overlong form: E0 80 AF
    // decodes to 0x2F, which is below 0x800 and so is replaced.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < smallest[following] || character > 0x10FFFF || isSurrogate ? REPLACEMENT_CHARACTER : character;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string_view Trim(std::string_view text) {
    // Both ends start at the text's end, so a text of nothing but white space gives an empty view.
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        // The scan runs forwards through the whole text, as characters differ in length. The first
        // visible character fixes `begin`, and each one moves `end` past itself: " a " ends with 1
        // and 2. Malformed bytes decode as U+FFFD and so count as visible.
        if (!IsWhiteSpace(NextCharacter(text, position))) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so an empty text gives one empty piece and
    // "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. The search goes
    // on behind each match and never looks at inserted text: replacing "aa" by "a" in "aaa" gives
    // "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t position = 0; position < text.size();) {
        result.push_back(NextCharacter(text, position));
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t c : text) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The lead byte carries the length mark and the highest bits, and the loop adds six bits
        // at a time from the top down. U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        result.push_back(static_cast<char>(leadBits[following] | c >> 6 * following));
        for (int i = following - 1; i >= 0; --i) {
            result.push_back(static_cast<char>(0x80 | (c >> 6 * i & 0x3F)));
        }
    }
    return result;
}

} // namespace kelmora
