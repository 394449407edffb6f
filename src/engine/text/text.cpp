/*
 * Draws a text as quads from the glyph atlas, laying it out only when something asks for the
 * result. Two stages are cached: `Shaped` holds the typesetter, and `Block` the glyphs placed in
 * the rectangle. Setters drop what they affect, through `Reshape` for both stages or `Reflow` for
 * the second alone, and the next getter or `BuildMesh` makes it again. References to either stage
 * therefore last only until such a change.
 */
#include "engine/text/text.hpp"

#include "engine/text/impl/distance_field.hpp"
#include "engine/text/impl/glyph_atlas.hpp"
#include "engine/text/impl/typesetter.hpp"
#include "engine/ui/ui_space.hpp"

namespace kelmora {
namespace {

constexpr Color INK = Color::FromRgb(0x22305C);
// `Typesetter::Set` divides by the size, so `Block` raises 0 and negative sizes to this.
constexpr float SMALLEST_SIZE = 0.001f;
/// The texels around a glyph's edge that smoothing needs when the text is drawn small.
constexpr float SMOOTHING_TEXELS = 3;
/// Pixels to the em above which glyphs are drawn from the fine fields, and below which again from the usual ones. The
/// usual fields keep clean edges to about 2.5 pixels a texel.
constexpr float FINE_ABOVE = 120;
// The gap keeps a text that hovers around one size from rebuilding its mesh again and again: at
// 110 pixels it stays with the fields it has.
constexpr float USUAL_BELOW = 100;

} // namespace

Text::Text() : Graphic(INK), _outlineColor(INK) {}

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value != _value) {
        _value = std::move(value);
        // Poses go by character index, which means nothing in another text.
        _poses.clear();
        Reshape();
    }
}

std::string Text::PlainText() const {
    return EncodeUtf8(Shaped().Source().Characters);
}

void Text::SetRichText(bool isRich) {
    if (Assign(_isRich, isRich)) {
        Reshape();
    }
}

void Text::SetColor(Color color) {
    // The mesh takes only the opaque colour, so a change of alpha alone leaves it as it is. The
    // comparison has to come before the new colour is stored.
    if (color.WithAlpha(1) != GetColor().WithAlpha(1)) {
        SetMeshDirty();
    }
    Graphic::SetColor(color);
}

void Text::SetOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
    SetMeshDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (Assign(_font, font ? font : Font::Default())) {
        Reshape();
    }
}

void Text::SetFontSize(float size) {
    if (Assign(_size, size)) {
        // Shaping is free of size, but parsing is not: tags with a size in units become shares of
        // `_size`.
        Reshape();
    }
}

float Text::FittedFontSize() const {
    return Block().FontSize;
}

void Text::SetBold(bool isBold) {
    if (Assign(_isBold, isBold)) {
        Reshape();
    }
}

void Text::SetCharacterSpacing(float spacing) {
    if (Assign(_characterSpacing, spacing)) {
        Reshape();
    }
}

void Text::SetAlignment(Alignment alignment) {
    if (Assign(_alignment, alignment)) {
        Reflow();
    }
}

void Text::SetMargin(const Insets& margin) {
    if (Assign(_margin, margin)) {
        // The margin is part of the preferred size, so the layout has to be told, which `Reflow`
        // does not do.
        Reshape();
    }
}

float Text::PreferredWidth() const {
    // At an infinite width only newlines end a line. The size is the one set, not the one shrunk
    // to fit.
    return Shaped().Extent(_size, std::numeric_limits<float>::infinity()).x + _margin.Sum().x;
}

float Text::PreferredHeight() const {
    const float width = GetRect().Size().x - _margin.Sum().x;
    // Depends on the present width of the rectangle. An empty text wants no height, though the
    // typesetter would give it one line.
    return (_value.empty() ? 0 : Shaped().Extent(_size, width).y) + _margin.Sum().y;
}

int Text::LineCount() const {
    return Block().LineCount;
}

Rect Text::TextBounds() const {
    return Block().Bounds;
}

int Text::CharacterCount() const {
    return static_cast<int>(Shaped().Source().Characters.size());
}

bool Text::IsCharacterVisible(int index) const {
    return index >= 0 && index < CharacterCount() && !Shaped().IsBlank(index);
}

Rect Text::CharacterRect(int index) const {
    // The index just past the last character is valid too, and gives the empty cell at the end.
    return Block().Cells[std::clamp(index, 0, CharacterCount())];
}

CharacterPose Text::Pose(int index) const {
    return index >= 0 && index < std::ssize(_poses) ? _poses[index] : CharacterPose();
}

void Text::SetPose(int index, const CharacterPose& pose) {
    if (index >= 0 && index < CharacterCount() && pose != Pose(index)) {
        // The list is filled only once some pose differs from the default. Until then `Pose`
        // answers with the default.
        _poses.resize(CharacterCount());
        _poses[index] = pose;
        _largestEm.reset();
        SetMeshDirty();
    }
}

void Text::ResetPoses() {
    _poses.clear();
    _largestEm.reset();
    SetMeshDirty();
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const auto point = UiSpace::ScreenToLocal(GetNode(), screenPoint);
    const RichText& source = Shaped().Source();
    // Without a point the loop does not start. Cells and styles share their indices, and blanks
    // have cells too, so the spaces within a link also count.
    for (size_t i = 0; point && i < source.Styles.size(); ++i) {
        if (source.Styles[i].Link && Block().Cells[i].Contains(*point)) {
            return source.Links[*source.Styles[i].Link];
        }
    }
    return std::nullopt;
}

void Text::NoteDrawnScale(float pixelsPerUnit) {
    const float em = LargestEm() * pixelsPerUnit;
    // An em of 30 units at 3.5 pixels a unit is 105 pixels: fine if it was fine before, otherwise
    // usual.
    const bool isFine = em > (_isDrawnFine ? USUAL_BELOW : FINE_ABOVE) && FitsFineFields();
    if (isFine != _isDrawnFine) {
        _isDrawnFine = isFine;
        SetMeshDirty();
    }
}

SizeWish Text::Measure(Axis axis) const {
    return {.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::OnLoaded() {
    // Puts the default font in place of a missing one.
    SetFont(_font);
}

void Text::OnRectChanged() {
    Reflow();
}

const Typesetter& Text::Shaped() const {
    if (!_shaped) {
        // Bold wins over the text's own font. Both weights are then the heavy one, so bold tags
        // change nothing.
        const std::shared_ptr<Font> regular = _isBold ? Font::Heavy() : _font ? _font : Font::Default();
        _shaped = std::make_unique<Typesetter>(
            _isRich ? RichText::Parse(_value, _size) : RichText::Plain(_value),
            TypeStyle{regular, Font::Heavy(), _characterSpacing, _lineHeight, _wraps, _breaksAtHyphens});
    }
    return *_shaped;
}

const SetBlock& Text::Block() const {
    if (!_block) {
        const Rect area = _margin.Shrink(GetRect().LocalRect());
        // Without a least size, the text may shrink to half: from 36 down to 18.
        const float size =
            _shrinks ? Shaped().LargestFittingSize(_minSize.value_or(_size / 2), _size, area.Size) : _size;
        _block = std::make_unique<SetBlock>(Shaped().Set(std::max(size, SMALLEST_SIZE), area, _alignment));
    }
    return *_block;
}

void Text::Reshape() {
    // The block was set from the shaped text, so it has to go as well.
    _shaped = nullptr;
    Reflow();
    Layout::MarkDirty(GetNode());
}

void Text::Reflow() {
    _block = nullptr;
    _largestEm.reset();
    SetMeshDirty();
}

float Text::LargestEm() const {
    if (!_largestEm) {
        _largestEm = 0;
        for (const SetGlyph& glyph : Block().Glyphs) {
            _largestEm = std::max(*_largestEm, glyph.Size * Pose(glyph.Character).Scale);
        }
    }
    return *_largestEm;
}

// The fine fields reach less far: an outline or a blur too wide for them keeps the usual ones.
bool Text::FitsFineFields() const {
    // Outline and shadow are given for `_size` and shrink with the text: at 36 shrunk to 27, an
    // outline of 4 becomes 3.
    const float shrinkage = _size > 0 ? Block().FontSize / _size : 0;
    const float reach = std::max(_outlineWidth, 0.0f) + (_shadowColor.A > 0 ? _shadowBlur / 2 : 0);
    const FieldDetail& fine = DistanceField::FINE;
    // (20 - 1.5) / 192 is about 0.096 em, or 9.6 units for a glyph of size 100.
    const float usable = (fine.Reach - SMOOTHING_TEXELS / 2) / fine.TexelsPerEm;
    return std::ranges::all_of(Block().Glyphs,
                               [&](const SetGlyph& glyph) { return reach * shrinkage <= usable * glyph.Size; });
}

// Each coat is complete before the next begins, so that no outline lies over a neighbouring letter.
void Text::BuildMesh(UiMesh& mesh) {
    mesh.IsText = true;
    // Has to agree with the detail that `AddGlyph` looks up, as the texel positions belong to that
    // texture.
    mesh.IsFineText = _isDrawnFine;
    const float shrinkage = _size > 0 ? Block().FontSize / _size : 0;
    const float outline = _outlineWidth * shrinkage;
    if (_shadowColor.A > 0) {
        // The shadow spreads by the outline's width, so it is cast by the outlined letters.
        AddCoat(mesh, {_shadowColor, _shadowOffset * shrinkage, outline, _shadowBlur * shrinkage});
    }
    if (outline > 0) {
        AddCoat(mesh, {.Tint = _outlineColor, .Spread = outline});
    }
    // Without a tint of its own, this coat takes the colour of each character.
    AddCoat(mesh, {});
}

void Text::AddCoat(UiMesh& mesh, const Coat& coat) const {
    for (const SetGlyph& glyph : Block().Glyphs) {
        AddGlyph(mesh, glyph, coat);
    }
}

void Text::AddGlyph(UiMesh& mesh, const SetGlyph& glyph, const Coat& coat) const {
    const auto detail = _isDrawnFine ? GlyphAtlas::Detail::Fine : GlyphAtlas::Detail::Usual;
    const CharacterPose pose = Pose(glyph.Character);
    // Checked before the atlas is asked, so a hidden character does not take up room there.
    if (pose.Alpha <= 0) {
        return;
    }
    const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(Shaped().FontOf(glyph.Character), glyph.Id, detail);
    if (entry.Area.Size.x <= 0) {
        return;
    }
    // The field reaches only so far. Of the rest, what this coat does not need is trimmed off the quad.
    const FieldDetail& field = GlyphAtlas::FieldOf(detail);
    const float usable = field.Reach - SMOOTHING_TEXELS / 2;
    const float texelsPerUnit = field.TexelsPerEm / glyph.Size;
    // Spread takes what it needs of the usable reach, and blur gets the rest. At size 24 in the
    // usual field a unit has 2 texels: an outline of 2 and a blur of 4 become 4 and 8, within the
    // limits of 10.5 and 13, and the trim is 12 - 4 - 4 - 3 = 1.
    const float spread = std::min(coat.Spread * texelsPerUnit, usable);
    const float blur = std::min(coat.Blur * texelsPerUnit, 2 * (usable - spread));
    // At least half a texel goes, as glyphs lie side by side in the atlas and filtering at the
    // very edge would mix in a neighbour.
    const float trim = std::max(0.5f, field.Reach - spread - blur / 2 - SMOOTHING_TEXELS);
    const Rect texels{entry.Texels.Min + trim, entry.Texels.Size - 2 * trim};
    const Vec2 corner = glyph.Origin + entry.Area.Min * glyph.Size + trim / texelsPerUnit + coat.Offset;

    const Vec2 middle = Block().Cells[glyph.Character].Center();
    // A pose scales around the middle of the character's cell and moves it afterwards. The coat's
    // offset is part of the corner, so it is scaled too.
    const Rect area{middle + (corner - middle) * pose.Scale + pose.Offset, texels.Size / texelsPerUnit * pose.Scale};
    const Color own = Shaped().Source().Styles[glyph.Character].Tint.value_or(GetColor().WithAlpha(1));
    const Color tint = coat.Tint.value_or(own);
    mesh.AddQuad(area, texels, tint.WithAlpha(tint.A * pose.Alpha));
    // The quad just added has the last four vertices. Its spread and blur are in texels of the
    // field.
    for (UiVertex& vertex : std::span(mesh.Vertices).last(4)) {
        vertex.Edge = {spread, blur};
    }
}

} // namespace kelmora
