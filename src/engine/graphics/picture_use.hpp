#pragma once

#include "engine/tasks/task.hpp"

#include <memory>
#include <vector>

namespace kelmora {

class Texture;

// clang-format off
/// When a picture is in use, and when what it holds beside its encoded form is let go: the one rule for every texture
/// that can be made again as it was, which is the art of the assets, pictures made of bytes, and shared targets, which
/// are clear until drawn into. Textures that keep their own pixels (glyph atlases, pictures made in code) and targets
/// that one owner keeps alone (the frame, an edge smoother's) are not its concern.
///
/// A picture is *used* in a frame in which something that is shown draws with it, or would but that it is out of view,
/// faded out or covered for now: the canvases' items, the surfaces placed in the world, whatever binds it to draw. They
/// stamp it (`Texture::Stamp`). A picture is *readied* from the moment a `ReadiedPictures` takes it until it is next
/// stamped, or the last one that holds it is dropped. Whatever decodes, readies or stamps it *touches* it; but a
/// readying that is dropped before the picture is stamped was of no use to it, and leaves it as untouched as it was at
/// its last stamp (or ever, if it was never drawn), so that what was readied for nothing goes at the next sweep.
///
/// After each frame that is drawn, one sweep looks at every such picture that holds more than its encoded form, and
/// lets that go (back to `Residency::Encoded`) unless it is readied or still within its patience:
///
/// | It holds | Let go once untouched for |
/// |---|---|
/// | decoded pixels, or levels being prepared or prepared | `DECODED_PATIENCE` s and `DECODED_FRAMES` drawn frames |
/// | a copy on the graphics device, whole or being uploaded | `DEVICE_PATIENCE` s; or, for the most recently touched of such, which hold up to `UNUSED_BUDGET` bytes together, `UNUSED_PATIENCE` s |
///
/// So what was on screen a moment ago, such as the heads-up display while a popup covers it for long, comes back
/// without a cost, and what a long session has drawn does not stay. The sweep lets the linked programs that are chosen by what
/// is shown (`Gl::Program::Retention::WhileUsed`) go by the same rule, once none has drawn with them for
/// `UNUSED_PATIENCE` s, with the code that the graphics library compiled for each state in which they drew: what a
/// popup drew with programs of its own, such as a model out of shadow and fog, is linked again at its next showing, or
/// drawn ahead as it is readied. While what all the pictures hold comes to more than
/// `BUDGET` bytes, those that were not used in the frame just drawn and are not readied go at once, the least recently
/// touched first. What is let go is decoded again when it is next drawn (on the main thread, within that frame) unless
/// something readies it ahead, and forgets what its drawings asked for beyond its art (`DrawnDetail::Forget`).
// clang-format on
namespace PictureUse {

/// A second is longer than a popup's opening or a screen's transition, during which what it holds is decoded ahead
/// and drawn a moment later; and a picture that a worker decodes is drawn the frame after it comes back.
inline constexpr double DECODED_PATIENCE = 1;
inline constexpr int64_t DECODED_FRAMES = 2;
/// Long enough for what follows a popup or a panel to take up the same pictures.
inline constexpr double DEVICE_PATIENCE = 5;
/// Small enough that a board left to stand holds little more than it draws.
inline constexpr size_t UNUSED_BUDGET = size_t{8} << 20;
/// Shorter than a board is left to stand before it is looked at again, so that it holds then what it draws.
inline constexpr double UNUSED_PATIENCE = 10;
/// How long one who readies pictures for a showing that may not come waits for it before dropping the readying.
inline constexpr double READIED_PATIENCE = 20;
/// What the pictures may hold together, decoded or on the device, before what is unused goes early: what the board
/// draws (some 16 MB on a phone), a popup's showing (up to some 20) and a little more, so that what a showing left
/// makes room at once for the next one over the board rather than stay beside it for its patience. With room for
/// 64 MB, a quiz's leftovers beside the contest that followed it made the highest peak of a long game.
inline constexpr size_t BUDGET = size_t{40} << 20;

/// The sweep. The renderer runs it after each frame that it draws. Main thread.
void Sweep();
/// Keeps something until the sweep after the next frame that is drawn: for a readying whose pictures that frame draws,
/// which then lets go of the rest.
void DropAfterNextDraw(std::shared_ptr<void> held);
/// What the sweep's pictures hold together, in bytes, as of its last run. Main thread.
size_t HeldBytes();

} // namespace PictureUse

/// Readies pictures, and keeps them readied until each is drawn, or it is dropped. Readying does ahead what a first
/// drawing would cost in its frame: a worker decodes, premultiplies, halves and makes the mipmaps of each picture, and
/// the renderer uploads it in slices at the ends of the coming frames, a few milliseconds' worth in each. Main thread.
class ReadiedPictures {
public:
    ReadiedPictures() = default;
    explicit ReadiedPictures(std::vector<std::shared_ptr<Texture>> pictures);
    ReadiedPictures(ReadiedPictures&& other) noexcept;
    ReadiedPictures& operator=(ReadiedPictures&& other) noexcept;
    ReadiedPictures(const ReadiedPictures&) = delete;
    ReadiedPictures& operator=(const ReadiedPictures&) = delete;
    ~ReadiedPictures();

    /// Completes once the workers are done, with the uploads still to come.
    const Task<>& Prepared() const { return _prepared; }
    const std::vector<std::shared_ptr<Texture>>& Pictures() const { return _pictures; }

private:
    void Release();

    std::vector<std::shared_ptr<Texture>> _pictures;
    Task<> _prepared;
};

} // namespace kelmora
