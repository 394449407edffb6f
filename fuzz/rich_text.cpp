/*
 * Parses fuzzed bytes as rich text and aborts, which a fuzzer reports as a crash, when styles and
 * characters differ in number or a style is unsound.
 */
#include "engine/text/impl/rich_text.hpp"

#include <algorithm>
#include <cmath>

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const RichText text = RichText::Parse({reinterpret_cast<const char*>(data), size}, 18);
    // A style without a link counts as -1, which is below the signed `ssize` even when the text
    // has no links.
    const auto isSound = [&](const CharacterStyle& style) {
        return std::isfinite(style.Scale) && style.Scale > 0 && style.Link.value_or(-1) < std::ssize(text.Links);
    };
    if (text.Styles.size() != text.Characters.size() || !std::ranges::all_of(text.Styles, isSound)) {
        std::abort();
    }
    return 0;
}
