#pragma once

#include "engine/math/color.hpp"

#include <string>
#include <vector>

namespace kelmora {

/// What the open tags say of a character.
struct CharacterStyle {
    std::optional<Color> Tint;
    /// Of the text's own size.
    float Scale = 1;
    bool IsBold = false;
    /// An index into `RichText::Links`.
    std::optional<int> Link;
};

/// A text with its tags taken out.
struct RichText {
    /// A size in units is taken as a share of `baseSize`.
    static RichText Parse(std::string_view source, float baseSize);
    static RichText Plain(std::string_view source);

    std::u32string Characters;
    /// One for each character.
    std::vector<CharacterStyle> Styles;
    std::vector<std::string> Links;
};

} // namespace kelmora
