/*
 * Lays text out in ems first and scales it last. The constructor shapes the text into an advance
 * for each character and a list of visible glyphs, neither of which depends on the font size.
 * Every question of size then divides the width by the font size, breaks lines with those advances
 * and multiplies the result back. `TakeLine` is the one place that decides where a line ends; the
 * methods above it differ in the widths they try.
 */
#include "engine/text/impl/typesetter.hpp"

namespace kelmora {
namespace {

/// In ems. Keeps rounding from wrapping a text in a rectangle of just its preferred width.
constexpr float TOLERANCE = 0.002f;
/// In ems. The empty room above and below the letters, by which lines may be taller than their rectangle.
constexpr float SLACK = 0.2f;
// Each step halves the range, so a search from 12 to 24 ends less than 0.1 below the limit it
// looks for.
constexpr int SHRINK_STEPS = 7;
/// A paragraph of up to so many lines has lines of even length; a longer one has its last two evened out.
constexpr size_t BALANCED_LINES = 4;
/// Halvings of the width when evening lines out: to within a thousandth of it.
constexpr int BALANCING_STEPS = 10;

constexpr char32_t NO_BREAK_SPACE = U'\u00A0';
constexpr char32_t EN_DASH = U'\u2013';

// Takes in all control characters, newlines and tabs among them, but not the no-break space.
bool IsBreakingSpace(char32_t character) {
    return character <= U' ';
}

bool IsHyphen(char32_t character) {
    return character == U'-' || character == EN_DASH;
}

} // namespace

Typesetter::Typesetter(RichText text, TypeStyle style)
    : _text(std::move(text)), _style(std::move(style)), _advances(_text.Characters.size()) {
    const std::vector<CharacterStyle>& styles = _text.Styles;
    for (size_t begin = 0, end = 1; begin < styles.size(); ++end) {
        // Only a change of weight ends a run. Changes of colour or scale do not, so kerning
        // carries on across them.
        if (end == styles.size() || styles[end].IsBold != styles[begin].IsBold) {
            ShapeRun(std::exchange(begin, end), end);
        }
    }
}

void Typesetter::ShapeRun(size_t begin, size_t end) {
    std::u32string run = _text.Characters.substr(begin, end - begin);
    // Done on a copy, one for one: the indices stay valid, and `_text` keeps the newlines that end
    // paragraphs.
    std::ranges::replace_if(run, IsBreakingSpace, U' ');
    for (ShapedGlyph glyph : FontOf(begin)->Shape(run)) {
        glyph.Character += begin;
        const float scale = _text.Styles[glyph.Character].Scale;
        float& advance = _advances[glyph.Character];
        // Several glyphs may belong to one character, so the offset takes in what that character
        // has advanced so far. A glyph without an advance gets no spacing either. With a scale of
        // 2, an advance of 0.5 and a spacing of 0.05 add 1.1.
        glyph.Offset = glyph.Offset * scale + Vec2(advance, 0);
        advance += glyph.Advance > 0 ? (glyph.Advance + _style.CharacterSpacing) * scale : 0;
        if (!IsBlank(glyph.Character)) {
            _glyphs.push_back(glyph);
        }
    }
}

const std::shared_ptr<Font>& Typesetter::FontOf(size_t character) const {
    return _text.Styles[character].IsBold ? _style.Bold : _style.Regular;
}

bool Typesetter::IsBlank(size_t character) const {
    return IsBreakingSpace(_text.Characters[character]) || _text.Characters[character] == NO_BREAK_SPACE;
}

Vec2 Typesetter::Extent(float fontSize, float width) const {
    return fontSize > 0 ? ExtentOf(BreakIntoLines(width / fontSize)) * fontSize : Vec2(0);
}

// Keeps `maxSize` at a size that does not fit, and raises `minSize` to each size that does. The
// lower bound itself is not tested. If it is not below the upper one, the upper one is returned as
// it is.
float Typesetter::LargestFittingSize(float minSize, float maxSize, Vec2 room) const {
    if (minSize >= maxSize || Fits(maxSize, room)) {
        return maxSize;
    }
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (minSize + maxSize) / 2;
        (Fits(middle, room) ? minSize : maxSize) = middle;
    }
    return minSize;
}

bool Typesetter::Fits(float fontSize, Vec2 room) const {
    room /= fontSize;
    const std::vector<Line> lines = BreakIntoLines(room.x);
    const Vec2 extent = ExtentOf(lines);
    return extent.x <= room.x + TOLERANCE && extent.y <= room.y + SLACK + TOLERANCE &&
           std::ranges::none_of(lines, &Line::BreaksWord);
}

// Needs a font size above 0, by which it divides. The lines follow each other without gaps and the
// glyphs are in the order of their characters, so one pass over both is enough.
SetBlock Typesetter::Set(float fontSize, const Rect& area, Alignment alignment) const {
    const std::vector<Line> lines = BreakIntoLines(area.Size.x / fontSize);
    const Vec2 extent = ExtentOf(lines) * fontSize;
    const Vec2 share = LeadingShare(alignment);
    const auto leftOf = [&](float width) { return area.Min.x + (area.Size.x - width) * share.x; };
    float top = area.Max().y - (area.Size.y - extent.y) * share.y;

    SetBlock block{.Bounds = {{leftOf(extent.x), top - extent.y}, extent}, .FontSize = fontSize};
    block.LineCount = static_cast<int>(lines.size());
    auto glyph = _glyphs.begin();
    for (const Line& line : lines) {
        const float height = _style.LineHeight * line.Scale * fontSize;
        // For a height of 12 and capitals 7 high, the baseline is 9.5 below the top, with 2.5 free
        // above the capitals and 2.5 below.
        const float baseline = top - (height + _style.Regular->CapHeight() * line.Scale * fontSize) / 2;
        top -= height;
        float x = leftOf(line.Width * fontSize);
        for (size_t i = line.Begin; i < line.End; ++i) {
            for (; glyph != _glyphs.end() && glyph->Character == i; ++glyph) {
                const Vec2 origin = Vec2(x, baseline) + glyph->Offset * fontSize;
                block.Glyphs.push_back({glyph->Id, glyph->Character, origin, _text.Styles[i].Scale * fontSize});
            }
            block.Cells.push_back({{x, top}, {_advances[i] * fontSize, height}});
            x += _advances[i] * fontSize;
        }
        // This cell makes one more than there are characters. An empty text has it too, since
        // there is at least one line.
        if (&line == &lines.back()) {
            block.Cells.push_back({{x, top}, {0, height}});
        }
    }
    return block;
}

std::vector<Typesetter::Line> Typesetter::BreakIntoLines(float width) const {
    const float limit = _style.Wraps ? width + TOLERANCE : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    size_t begin = 0;
    // Runs once even for an empty text, which thus has one line. A newline at the very end opens
    // no further one.
    do {
        std::vector<Line> paragraph = BreakParagraph(begin, limit);
        if (paragraph.size() > 1 && std::ranges::none_of(paragraph, &Line::BreaksWord)) {
            // How many lines stay as they are: none of 3, but the first 4 of 6, whose last two are
            // broken anew.
            const size_t evened = paragraph.size() <= BALANCED_LINES ? 0 : paragraph.size() - 2;
            std::vector<Line> tail = Balanced(paragraph[evened].Begin, limit, paragraph.size() - evened);
            paragraph.resize(evened);
            std::ranges::move(tail, std::back_inserter(paragraph));
        }
        begin = paragraph.back().End;
        std::ranges::move(paragraph, std::back_inserter(lines));
    } while (begin < _text.Characters.size());
    return lines;
}

std::vector<Typesetter::Line> Typesetter::BreakParagraph(size_t begin, float width) const {
    std::vector<Line> lines{TakeLine(begin, width)};
    // Looking at the character before `End` relies on `TakeLine` taking at least one whenever any
    // are left.
    while (lines.back().End < _text.Characters.size() && _text.Characters[lines.back().End - 1] != U'\n') {
        lines.push_back(TakeLine(lines.back().End, width));
    }
    return lines;
}

// The narrowest width that keeps the paragraph in as many lines with no word broken. Lines broken at it fill the
// last line as far as any way of breaking can, so a lone last word is left only where no other way avoids it.
std::vector<Typesetter::Line> Typesetter::Balanced(size_t begin, float width, size_t lineCount) const {
    const auto fits = [&](const std::vector<Line>& lines) {
        return lines.size() <= lineCount && std::ranges::none_of(lines, &Line::BreaksWord);
    };
    // Lines broken at `width` fit throughout the search, and `best` holds them. From a width of
    // 30, the first try is 15, and if that needs too many lines the next is 22.5.
    float narrow = 0;
    std::vector<Line> best = BreakParagraph(begin, width);
    for (int step = 0; step < BALANCING_STEPS; ++step) {
        const float middle = (narrow + width) / 2;
        std::vector<Line> lines = BreakParagraph(begin, middle);
        if (fits(lines)) {
            width = middle;
            best = std::move(lines);
        } else {
            narrow = middle;
        }
    }
    return best;
}

Typesetter::Line Typesetter::TakeLine(size_t begin, float width) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (size_t i = begin; i < _text.Characters.size(); ++i) {
        const char32_t character = _text.Characters[i];
        const float scale = _text.Styles[i].Scale;
        pen += _advances[i];
        // Only visible characters that advance are held against the width, so blanks may hang over
        // the end of a line and an accent stays with its letter.
        if (!IsBreakingSpace(character) && _advances[i] > 0) {
            // The spacing after the last letter does not count.
            const float reach = pen - _style.CharacterSpacing * scale;
            if (reach > width && i > begin) {
                line.BreaksWord = true;
                // A break found earlier was copied before the flag was set, so only a line without
                // any such place reports a broken word. With advances of 0.5 and a width of 2.1,
                // "ab cd" overflows at "d" and ends after the blank, 1.0 wide.
                return atLastBreak.value_or(line);
            }
            line.Width = reach;
        }
        line.End = i + 1;
        line.Scale = std::max(line.Scale, scale);
        if (character == U'\n') {
            break;
        }
        const bool allowsBreak = IsBreakingSpace(character) || (_style.BreaksAtHyphens && IsHyphen(character));
        // A blank or hyphen that opens the line gives no place to break, so "-5" stays together.
        if (allowsBreak && i > begin) {
            atLastBreak = line;
        }
    }
    // Only a line without characters still has a scale of 0. It gets the usual height.
    line.Scale = line.Scale > 0 ? line.Scale : 1;
    return line;
}

Vec2 Typesetter::ExtentOf(const std::vector<Line>& lines) const {
    Vec2 extent(0);
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.Width), extent.y + _style.LineHeight * line.Scale};
    }
    return extent;
}

} // namespace kelmora
