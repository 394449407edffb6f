#pragma once

#include "engine/text/font.hpp"
#include "engine/text/impl/rich_text.hpp"
#include "engine/ui/placement.hpp"

namespace kelmora {

struct SetGlyph {
    uint32_t Id = 0;
    uint32_t Character = 0;
    /// On the baseline.
    Vec2 Origin{0};
    /// The length of an em.
    float Size = 0;
};

/// A text in its final place, in canvas units.
struct SetBlock {
    /// Blanks are left out.
    std::vector<SetGlyph> Glyphs;
    /// One for each character, as high as its line, and an empty one for the end.
    std::vector<Rect> Cells;
    Rect Bounds;
    float FontSize = 0;
    int LineCount = 0;
};

struct TypeStyle {
    std::shared_ptr<Font> Regular;
    std::shared_ptr<Font> Bold;
    /// In ems.
    float CharacterSpacing = 0;
    float LineHeight = 1;
    bool Wraps = true;
    /// Off for what must stay whole, such as an identifier.
    bool BreaksAtHyphens = true;
};

/// Shapes a text once, and then breaks it into lines for any size and width. Capitals are centred in their line. A
/// paragraph of a few lines is broken into lines of even length, and no paragraph ends on a lone word that another
/// breaking avoids.
class Typesetter {
public:
    Typesetter(RichText text, TypeStyle style);

    const RichText& Source() const { return _text; }
    const std::shared_ptr<Font>& FontOf(size_t character) const;
    bool IsBlank(size_t character) const;

    /// The size of the lines when they may be `width` long.
    Vec2 Extent(float fontSize, float width) const;
    /// The largest size in the range at which the text fits the room with no word broken, or else the smallest.
    float LargestFittingSize(float minSize, float maxSize, Vec2 room) const;
    SetBlock Set(float fontSize, const Rect& area, Alignment alignment) const;

private:
    /// Lengths here are in ems of the text's own size.
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        /// Without the blanks at its end.
        float Width = 0;
        float Scale = 0;
        bool BreaksWord = false;
    };

    void ShapeRun(size_t begin, size_t end);
    std::vector<Line> BreakIntoLines(float width) const;
    /// From `begin` to the end of its paragraph, each line as long as it may be.
    std::vector<Line> BreakParagraph(size_t begin, float width) const;
    std::vector<Line> Balanced(size_t begin, float width, size_t lineCount) const;
    Line TakeLine(size_t begin, float width) const;
    Vec2 ExtentOf(const std::vector<Line>& lines) const;
    bool Fits(float fontSize, Vec2 room) const;

    RichText _text;
    TypeStyle _style;
    /// With offsets from their characters' origins.
    std::vector<ShapedGlyph> _glyphs;
    /// One for each character.
    std::vector<float> _advances;
};

} // namespace kelmora
