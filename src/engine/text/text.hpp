#pragma once

#include "engine/text/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

namespace kelmora {

class Typesetter;
struct SetGlyph;
struct SetBlock;

/// How one character departs from its place in the line.
struct CharacterPose {
    Vec2 Offset{0};
    /// About its middle.
    float Scale = 1;
    /// Multiplies the opacity of the text, so that must not be 0.
    float Alpha = 1;

    bool operator==(const CharacterPose&) const = default;
};

/// Text in its node's rectangle, sharp at every scale. Drawn at more than some 120 pixels to the em, as by a zoom, its
/// glyphs come from finer fields, which cost up to some 35 kB each for the rest of the game and up to 2 ms to make.
///
/// It understands `<color=#RRGGBB>`, `<size=160%>`, `<b>` and `<link="id">`. Each closing tag ends the latest of its
/// own kind, so wrong nesting does no harm; anything else in angle brackets is shown. The text is shaped when it is
/// first measured or drawn after a change, and setting the same text again costs nothing.
class Text : public Graphic, public ILayoutSource {
public:
    Text();
    ~Text() override;

    const std::string& Value() const { return _value; }
    /// Also resets the characters' poses.
    void SetText(std::string value);
    /// Without its tags.
    std::string PlainText() const;
    /// Switch it off for what a player wrote.
    void SetRichText(bool isRich);

    /// Colour tags replace the colour but keep the opacity, which also fades the outline and the shadow.
    void SetColor(Color color) override;
    void SetOutline(float width, Color color);

    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    /// In canvas units. Text that shrinks to fit starts from it.
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// The size after shrinking.
    float FittedFontSize() const;
    bool IsBold() const { return _isBold; }
    void SetBold(bool isBold);
    /// In ems.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin);

    /// At its full size, with the margins: the width without wrapping, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    int LineCount() const;
    /// Around its lines, in the node's own space.
    Rect TextBounds() const;

    /// Characters are those of `PlainText`, blanks and line breaks included.
    int CharacterCount() const;
    /// Whether it has a shape, as a blank has not.
    bool IsCharacterVisible(int index) const;
    /// Its place in its line, in the node's own space. The index after the last gives an empty box at the end.
    Rect CharacterRect(int index) const;
    CharacterPose Pose(int index) const;
    /// An index out of range is ignored.
    void SetPose(int index, const CharacterPose& pose);
    void ResetPoses();

    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    SizeWish Measure(Axis axis) const override;
    Color MeshTint() const override { return Color().WithAlpha(Alpha()); }
    void NoteDrawnScale(float pixelsPerUnit) override;
    /// Whether it was last drawn from the fine fields.
    bool IsDrawnFine() const { return _isDrawnFine; }

protected:
    void BuildMesh(UiMesh& mesh) override;
    void OnLoaded() override;
    void OnEnable() override { Layout::MarkDirty(GetNode()); }
    void OnDisable() override { Layout::MarkDirty(GetNode()); }
    void OnRectChanged() override;

private:
    /// One of the shadow, the outline and the face.
    struct Coat {
        /// The characters' own when empty.
        std::optional<Color> Tint;
        Vec2 Offset{0};
        float Spread = 0;
        float Blur = 0;
    };

    const Typesetter& Shaped() const;
    const SetBlock& Block() const;
    void Reshape();
    void Reflow();
    /// Of its largest glyph as posed, in canvas units.
    float LargestEm() const;
    bool FitsFineFields() const;
    void AddCoat(UiMesh& mesh, const Coat& coat) const;
    void AddGlyph(UiMesh& mesh, const SetGlyph& glyph, const Coat& coat) const;

    std::string _value;
    std::shared_ptr<Font> _font;
    float _size = 18;
    /// Half of the size unless stated.
    std::optional<float> _minSize;
    Alignment _alignment = Alignment::Center;
    Insets _margin;
    float _characterSpacing = 0;
    float _lineHeight = 1.2f;
    bool _wraps = true;
    bool _breaksAtHyphens = true;
    bool _shrinks = true;
    bool _isBold = false;
    bool _isRich = true;
    float _outlineWidth = 0;
    Color _outlineColor;
    Color _shadowColor = Color::Clear();
    Vec2 _shadowOffset{0, -2};
    float _shadowBlur = 0;

    std::vector<CharacterPose> _poses;
    bool _isDrawnFine = false;
    mutable std::optional<float> _largestEm;
    mutable std::unique_ptr<Typesetter> _shaped;
    mutable std::unique_ptr<SetBlock> _block;
    KELMORA_COMPONENT(Text, Named("Value", _value), Optional("Font", _font), Named("Size", _size),
                      Named("MinSize", _minSize), Named("Align", _alignment), Named("Margin", _margin),
                      Named("CharacterSpacing", _characterSpacing), Named("LineHeight", _lineHeight),
                      Named("Wrap", _wraps), Named("BreakAtHyphens", _breaksAtHyphens), Named("Shrink", _shrinks),
                      Named("Bold", _isBold), Named("Rich", _isRich), Named("Outline", _outlineWidth),
                      Named("OutlineColor", _outlineColor), Named("ShadowColor", _shadowColor),
                      Named("ShadowOffset", _shadowOffset), Named("ShadowBlur", _shadowBlur))
};

} // namespace kelmora
