#pragma once

#include "engine/math/math.hpp"

#include <atomic>
#include <optional>

namespace kelmora {

// clang-format off
/// How much of a texture's detail the screen shows, and so how often the texture is halved before it goes to the
/// graphics device. Detail has one unit, texels to a canvas unit, and is measured where the texture is drawn: each
/// drawing notes the fewest texels to a unit at which it draws it. A texture is halved as long as each pixel of the
/// screen keeps a texel of its own, so that what is drawn at `2^h` times the screen's density or more is halved `h`
/// times, up to `MOST_HALVINGS`.
///
/// What it holds is the finest detail noted lately, a maximum that decays:
///
/// | State | Goes to | When |
/// |---|---|---|
/// | Untold | Held at d | d is noted: whole until then |
/// | Held at d | Held at a finer d' | d' is noted, by a drawing or for one told to come, that would find d's copy stretched by more than `STRETCH`: at once, also while calming |
/// | Held at d | Calming | a drawing notes only what would be halved once more than d, still with a texel to each pixel |
/// | Calming | Held at d | a drawing notes what would not |
/// | Calming since t | Held at f | `PATIENCE_SECONDS` have passed since t; f is the finest noted since |
/// | Held at d, finer than its art's m | Untold, m noted | it is let go (`Forget`) |
///
/// So a picture goes finer at its first drawing that asks for it, and coarser only once all its drawings have asked
/// for at least one halving more for the whole patience; one that is drawn about a threshold, now on one side of it and
/// now on the other, keeps the finer copy, and what a passing enlargement made finer gives it back once what is drawn
/// at rest would show the coarser copy with a texel to each pixel. Art at rest is never left with less detail than it
/// shows because something else once asked for more: with a margin on that side, a page of the atlas that a popup's
/// zoom made whole stayed whole as long as the heads-up display drew it, a tenth above the threshold. A drawing that
/// notes nothing, or no drawing, changes nothing. A note that a drawing is
/// coming (`NoteComing`, where a tween or a clip will draw it larger) is held as any other, and tells the next
/// drawing that the detail must be there at once.
///
/// What a picture's art is made for, the scale of the sprites on it (`NoteMadeFor`), is noted as a drawing would be
/// before its first drawing. A picture that is let go, drawn by nothing for its patience, forgets what its drawings
/// asked for that is finer than that (`Forget`), and is then as it was when it was loaded: readied again with the detail
/// of its art, and given at its next drawing the detail that this shows. So what a drawing asked for once does not stay
/// with a page that others ready for their showings: the taxi of a contest, drawn a little larger than its art, had the
/// page of icons that it shares readied whole for the quizzes and the chance cards that came long after it.
///
/// `Note` takes any thread, and costs an atomic minimum; the rest is the main thread's.
// clang-format on
class DrawnDetail {
public:
    /// How long all drawings must ask for less detail before it is given back.
    static constexpr double PATIENCE_SECONDS = 3;
    /// How much larger than its texels a drawing may show the copy that is held before a finer one is made, as at the
    /// peak of a bounce. A copy is halved only where it keeps a texel to each pixel, so a stretch of a quarter still
    /// leaves four texels to five pixels, which filtering shows as sharp; while a finer copy made for a bounce that
    /// overshoots its rest by a tenth would take four times the memory, and stay as long as the picture is drawn at
    /// rest just above a threshold. What a tween or a clip enlarges more than that has its detail by its first frame.
    static constexpr float STRETCH = 1.25f;
    /// Past that a picture is a blur however far it is drawn, and its halving would cost more than it saves.
    static constexpr int MOST_HALVINGS = 3;

    /// The fewest texels to a canvas unit at which something draws it, or 0 for whole. Any thread.
    void Note(float texelsPerUnit);
    /// The same, for a drawing to come that must not find it coarser. Main thread.
    void NoteComing(float texelsPerUnit);
    /// The texels to a canvas unit of art on it, such as a sprite's scale, noted as a drawing at that size. Any thread.
    void NoteMadeFor(float texelsPerUnit);
    /// Forgets what was held finer than what its art is made for, as if nothing had drawn it since it was loaded.
    /// Main thread.
    void Forget();

    /// Takes in what was noted since, as the texture is drawn. Main thread.
    void Settle(double now, float screenDensity, Vec2i size);
    /// Whether a coming drawing was noted since the last call. Main thread.
    bool TakeComing() { return std::exchange(_isComing, false); }

    /// How often a picture of that size is to be halved for a screen of that many pixels to a canvas unit, or 0
    /// for whole.
    int Halvings(float screenDensity, Vec2i size) const;
    static int HalvingsAt(float texelsPerUnit, float screenDensity, Vec2i size);

private:
    /// What was noted since the last settling that asks for a copy finer than the one held, or negative for none.
    static float FinerThanHeld(float held, float drawn, float coming, float screenDensity, Vec2i size);

    /// Negative for none. Written by any thread.
    std::atomic<float> _noted = -1;
    /// Negative until told; atomic, for the worker that decodes a texture reads it before it is shared.
    std::atomic<float> _held = -1;
    /// The finest that its art is made for, negative for none. Written by any thread.
    std::atomic<float> _madeFor = -1;
    /// Negative for none. Main thread.
    float _coming = -1;
    std::optional<double> _calmSince;
    float _calmFinest = 0;
    bool _isComing = false;
};

} // namespace kelmora
