/*
 * Loads an outline font from memory and opens the same bytes twice: in HarfBuzz, which turns text
 * into placed glyphs, and in FreeType, which gives their outlines. Shape yields glyph ids, and
 * Outline takes such an id and flattens its curves into polygons. Both work in font units inside
 * and give ems, by way of one factor set in the constructor.
 */
#include "engine/text/font.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>

namespace kelmora {
namespace {

// In ems, for fonts that do not state their cap height.
constexpr float USUAL_CAP_HEIGHT = 0.7f;
// Value 0 switches a feature off, here over the whole text, so that letters are not merged into
// one glyph by these two.
constexpr std::array NO_LIGATURES = {
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, static_cast<unsigned>(-1)},
    hb_feature_t{HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, static_cast<unsigned>(-1)},
};

// Makes a C release function the deleter of a unique_ptr, which does not call it for a null
// handle.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct KitFonts final : Object {
    std::shared_ptr<Font> Default = Resources().Get<Font>("fonts/Nunito-ExtraBold");
    std::shared_ptr<Font> Heavy = Resources().Get<Font>("fonts/Nunito-Black");
};

/// Turns FreeType's walk along an outline into polygons.
struct Flattener {
    // FreeType takes plain functions and hands the user pointer back to each, so they find their
    // object through it. A result other than 0 would break off the walk.
    static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }

    static int Move(const FT_Vector* to, void* user) {
        Of(user).Contours.push_back({Of(user).Point(to)});
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        Of(user).Contours.back().push_back(Of(user).Point(to));
        return 0;
    }

    // Raises a quadratic curve to the cubic of the same shape, so that AddCurve serves both. On
    // one axis, from 0 with control 3 to 6 gives the controls (0 + 6) / 3 = 2 and (6 + 6) / 3 = 4.
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        const Vec2 from = self.Contours.back().back();
        const Vec2 pull = self.Point(control) * 2.0f;
        self.AddCurve((from + pull) / 3.0f, (self.Point(to) + pull) / 3.0f, self.Point(to));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        self.AddCurve(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * EmsPerUnit; }

    void AddCurve(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = Contours.back().back();
        // The bend bounds how far a chord strays from the curve: 0.75 * bend / steps² at most. A
        // bend of 0.1 at a flatness of 0.01 gives a root of 2.7 and so 3 steps; a straight, evenly
        // spaced curve gives 1 and adds just its end. Flatness must be above zero.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / Flatness));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            Contours.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // The end is added as given, not calculated, so the next segment starts exactly there.
        Contours.back().push_back(d);
    }

    float EmsPerUnit;
    float Flatness;
    GlyphOutline Contours;
};

} // namespace

// The order matters, since members die in reverse: the face goes before its library, and both
// before the bytes, which FreeType and HarfBuzz read in place.
struct Font::Faces {
    std::string Bytes;
    Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
    Handle<FT_FaceRec_, FT_Done_Face> Outlines;
    Handle<hb_font_t, hb_font_destroy> Shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    float EmsPerUnit = 0;
};

std::shared_ptr<Font> Font::Load(const AssetFile& file) {
    return std::make_shared<Font>(file.Bytes);
}

std::shared_ptr<Font> Font::Default() {
    return Engine::System<KitFonts>().Default;
}

std::shared_ptr<Font> Font::Heavy() {
    return Engine::System<KitFonts>().Heavy;
}

Font::Font(std::string bytes) : _faces(std::make_unique<Faces>(std::move(bytes))) {
    // The kept copy, since the parameter has been moved from.
    const std::string& data = _faces->Bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), data.size(), 0, &face);
    }
    // Both handles are owned before the check, so that the throw releases them. If FreeType did
    // not start, both are null and the check throws too.
    _faces->Library.reset(library);
    _faces->Outlines.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) {
        throw AssetError("This is no outline font.");
    }
    // Comes after the check, as only a scalable face has a meaningful number of units.
    _faces->EmsPerUnit = 1.0f / face->units_per_EM;

    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data.data(), data.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // local handles may go at the end of the constructor.
    const Handle<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    _faces->Shaper.reset(hb_font_create(shapingFace.get()));

    hb_position_t capHeight = 0;
    const bool statesCapHeight =
        hb_ot_metrics_get_position(_faces->Shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    // A new HarfBuzz font is scaled to its units per em, so 1300 of 2000 units gives 0.65 ems.
    _capHeight = statesCapHeight ? capHeight * _faces->EmsPerUnit : USUAL_CAP_HEIGHT;
}

Font::~Font() = default;

// Reuses one buffer for every call, though it is const, so calls on the same font must not
// overlap.
std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    hb_font_t* shaper = _faces->Shaper.get();
    hb_buffer_t* buffer = _faces->Buffer.get();
    // Clearing also resets direction and script, which is why they are set again each time.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), 0, text.size());
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(shaper, buffer, NO_LIGATURES.data(), NO_LIGATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = _faces->EmsPerUnit;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds the glyph's index in the font, and cluster the index in
        // the text of the character it came from.
        ShapedGlyph glyph{infos[i].codepoint, infos[i].cluster, positions[i].x_advance * scale,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * scale};
        // Glyph 0 means that the font lacks the character. A question mark replaces it, with its
        // own advance; in a font without one, glyph 0 stays.
        if (glyph.Id == 0 && hb_font_get_nominal_glyph(shaper, '?', &glyph.Id)) {
            glyph.Advance = hb_font_get_glyph_h_advance(shaper, glyph.Id) * scale;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

GlyphOutline Font::Outline(uint32_t glyph, float flatness) const {
    // The two zeros are shift and delta, so the points arrive as they are.
    static constexpr FT_Outline_Funcs WALK{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    FT_Face face = _faces->Outlines.get();
    Flattener flattener{_faces->EmsPerUnit, flatness};
    // Unscaled loading gives font units, as Point expects. The outline lies in the face's one slot
    // until the next load, so it is walked at once. A glyph that fails to load gives no contours.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Decompose(&face->glyph->outline, &WALK, &flattener);
    }
    // A member of a local is not moved by itself on return.
    return std::move(flattener.Contours);
}

} // namespace kelmora
