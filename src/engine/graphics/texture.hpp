#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/gl_handle.hpp"

#include <atomic>
#include <chrono>
#include <mutex>

namespace kelmora {

enum class WrapMode { Clamp, Repeat };
BOOST_DESCRIBE_ENUM(WrapMode, Clamp, Repeat)

enum class FilterMode {
    Point,
    Bilinear,
    /// Also smooth when drawn much smaller than it is.
    Mipmapped,
};

/// A picture to draw with. It reaches the graphics device when it is first drawn, so it can be made on any thread and
/// without a display. UV (0, 0) is the top left of every texture, and shaders read it with the alpha multiplied in.
class Texture : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".png"};
    static constexpr bool LOADS_ON_WORKER = true;
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    /// Null for bytes that `Bitmap::Decode` refuses. Once drawn, only the encoded bytes stay in memory; for a texture
    /// that is loaded from a file of the assets, not even those, since it reads that file again when it must.
    static std::shared_ptr<Texture> Decode(std::string bytes);
    /// Checks the bytes as `Decode` does, but keeps only them until the texture is drawn, which decodes them again on
    /// the main thread. For a picture that may wait long to be drawn, or never be: a tenth of the memory, for a few
    /// milliseconds at its first drawing.
    static std::shared_ptr<Texture> Stored(std::string bytes);
    /// As `Decode`, and does `PrepareUpload` on this thread: for a picture that a worker decodes to be shown soon.
    static std::shared_ptr<Texture> DecodeToDraw(std::string bytes);
    static const std::shared_ptr<Texture>& White();

    explicit Texture(Bitmap pixels) : _size(pixels.Size()), _pixels(std::move(pixels)) {}

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    void SetWrap(WrapMode wrap) { _sampling.Wrap = wrap; }
    void SetFilter(FilterMode filter) { _sampling.Filter = filter; }

    /// A copy of the pixels. Slow.
    virtual Bitmap ReadPixels();

    /// Does ahead, on this thread, what the first drawing would do on the main thread before it uploads: premultiplies,
    /// and makes the mipmaps of a software renderer. Safe on any thread; nothing for a texture that is drawn already.
    void PrepareUpload();
    /// Drops the decoded pixels of a texture that has not been drawn and keeps its encoded bytes, which its first
    /// drawing decodes again. Nothing for a texture without them, or one that is `MarkNeeded`. `ShelveUndrawn` does it
    /// by itself for what is left undrawn, but not for what was readied.
    void Shelve();
    /// What it holds in memory beside the graphics device's copy, in bytes: its decoded pixels, or the levels readied
    /// from them, from its decoding until it is uploaded or shelved; and its encoded picture, unless it can read that
    /// again from its file.
    struct HeldBytes {
        size_t Decoded = 0;
        size_t Encoded = 0;
    };
    HeldBytes Held() const;
    /// Gives back the graphics device's copy and the decoded pixels, also of a texture that has been drawn, and keeps
    /// only what it decodes them from: for a picture of something hidden that may wait long to be shown again. Its next
    /// drawing decodes it on the main thread, unless `PrepareUpload` and `UploadSoon` readied it ahead. Nothing for a
    /// texture that can't be decoded again. Returns false, and does nothing, for one that something readied and that
    /// has not been needed since, for twenty seconds: it is to be asked again later. A readying before `spentBefore`, a
    /// moment of `Time::Real`, counts as spent, as one for a showing of something that is over. Main thread.
    bool Unload(double spentBefore = -std::numeric_limits<double>::infinity());
    /// Whether it is on the graphics device, or decoded to be.
    bool IsLoaded() const;
    /// Tells that something which is shown draws with the texture, even if it is out of view for now. Main thread.
    void MarkNeeded() {
        _isNeeded = true;
        _readiedAt = -READIED_SECONDS;
    }
    /// Whether its first drawing is paid for ahead: it is on the graphics device, or prepared and queued by
    /// `UploadSoon`.
    bool IsReadied() const;
    /// Has the texture uploaded in slices at the end of the coming frames, a few milliseconds' worth in each, so that
    /// its first drawing finds it there.
    static void UploadSoon(const std::shared_ptr<Texture>& texture);
    /// Uploads from what `UploadSoon` asked for until that time has passed, or all is there. Main thread, with a
    /// context.
    static void UploadQueued(std::chrono::steady_clock::time_point until);
    /// Shelves the pictures that were decoded a second ago or more and have not been drawn in the frames since, nor
    /// readied for drawing, nor marked as needed: the art of the parts of a scene or a template that are hidden, of
    /// the pictures of a list that shows one at a time. The renderer calls it as each frame begins to draw. Main
    /// thread.
    static void ShelveUndrawn();

    /// Tells the fewest texels to a canvas unit at which something draws it, or 0 where that can't be told, as for a
    /// canvas in the world. A texture that is told only of densities of twice the screen's or more goes to
    /// the graphics device halved, as often as each pixel of the screen still has a texel of its own; one that nothing
    /// tells of goes whole. What asks more of it than was uploaded has it readied again with that detail, on a worker
    /// and in slices, and what is there is drawn until the finer copy takes its place. Any thread.
    void NoteDrawnDensity(float texelsPerUnit);
    /// The same, for what is drawn with that many texels to a pixel of the screen at the nearest.
    void NoteDrawnTexelsPerPixel(float texelsPerPixel);
    /// The screen's pixels to a canvas unit; 0, the default, uploads every texture whole. Any thread.
    static void SetScreenDensity(float pixelsPerUnit);
    /// How many pictures have been decoded on the main thread so far, each within the frame that asked for it.
    static int64_t MainThreadDecodes();
    /// How often it is halved on the graphics device, or is to be.
    int Halvings() const;

    /// For the engine's drawing code. `wrap` stands in for the texture's own.
    void Bind(int unit = 0, std::optional<WrapMode> wrap = {});

protected:
    Texture(Vec2i size, FilterMode filter) : _size(size), _sampling{.Filter = filter} {}

    /// Fills the bound texture, once for each context.
    virtual void Upload();
    /// Brings the bound texture up to date, before each use.
    virtual void Refresh() {}
    const Gl::Handle& GlTexture() const { return _texture; }

private:
    /// How long a texture that was readied waits for its drawing before it may be unloaded again.
    static constexpr double READIED_SECONDS = 20;

    /// The levels that are still to be uploaded, premultiplied, and how far that has come.
    struct PendingLevels {
        std::vector<Bitmap> Levels;
        bool HasMipmaps = false;
        int Halvings = 0;
        size_t Level = 0;
        int Row = 0;
    };
    struct Sampling {
        WrapMode Wrap = WrapMode::Clamp;
        FilterMode Filter = FilterMode::Mipmapped;
        bool operator==(const Sampling&) const = default;
    };

    /// A finer copy than the one on the device, readied while that one is drawn.
    struct Refinement {
        /// Set by the worker that prepares them.
        std::optional<PendingLevels> Levels;
        Gl::Handle Finer;
    };
    friend class TextureRefiner;

    void Apply(Sampling sampling);
    /// Needs `_mutex`.
    PendingLevels TakeLevels();
    /// Returns whether all is there. Main thread.
    bool UploadAhead(std::chrono::steady_clock::time_point until);
    /// Uploads `_pending`, and returns whether all is there. Needs `_mutex` and the bound texture.
    bool UploadPending(std::chrono::steady_clock::time_point until);
    /// Into the bound texture; returns whether all is there.
    static bool UploadRows(PendingLevels& pending, std::chrono::steady_clock::time_point until);
    /// Premultiplied, halved that often, and with the mipmaps that a software renderer needs made ahead.
    static PendingLevels LevelsOf(Bitmap pixels, int halvings, bool hasMipmaps);
    /// Uploads the finer copy and puts it in place once it is whole; returns whether nothing is left to do. Needs
    /// `_mutex`.
    bool UploadRefinement(std::chrono::steady_clock::time_point until);
    /// Has a finer copy readied, unless one is already. False, and nothing, where nothing coarser is there to be drawn
    /// meanwhile. Needs `_mutex`.
    bool RefineSoon();
    /// Whether it still holds decoded pixels that nothing is about to draw or to upload. Needs `_mutex`.
    bool IsLeftUndrawn() const;
    bool HasEncoded() const { return _source || !_encoded.empty(); }
    /// How often it is to be halved for the screen as it is.
    int WantedHalvings() const;
    /// Halves the prepared levels, before their upload begins, as far as is now wanted. Needs `_mutex`.
    void ShedExcessDetail();
    /// Whether what is uploaded or prepared has less detail than is now wanted. Needs `_mutex`.
    bool LacksDetail() const;
    /// Throws `AssetError` when its file can't be read.
    std::string Encoded() const;

    Vec2i _size;
    /// Guards what a worker may prepare while the main thread draws.
    mutable std::mutex _mutex;
    Bitmap _pixels;
    std::optional<PendingLevels> _pending;
    bool _isStarted = false;
    bool _isNeeded = false;
    bool _isQueued = false;
    /// When `UploadSoon` last asked for it, if it has not been drawn nor needed since. Main thread.
    double _readiedAt = -READIED_SECONDS;
    std::string _encoded;
    /// In place of `_encoded`, for a texture of the assets.
    std::shared_ptr<const IAssetSource> _source;
    std::string _path;
    Gl::Handle _texture;
    Sampling _sampling;
    std::optional<Sampling> _applied;
    bool _hasMipmaps = false;
    /// Negative until something tells it.
    std::atomic<float> _drawnDensity = -1;
    int _uploadedHalvings = 0;
    std::optional<Refinement> _refinement;
    /// Of a texture that can be decoded again, for the worker that refines it.
    std::weak_ptr<Texture> _self;
};

/// A texture of one byte a pixel that is filled piece by piece, such as a glyph atlas. Shaders read its red channel.
class MonoTexture final : public Texture {
public:
    explicit MonoTexture(Vec2i size);

    /// Replaces a rectangle, counted from the top left, by rows without padding. Throws when it does not fit.
    void Write(Vec2i corner, Vec2i size, std::span<const uint8_t> values);
    Bitmap ReadPixels() override;

private:
    void Upload() override;
    void Refresh() override;

    std::vector<uint8_t> _values;
    int _firstStaleRow = 0;
    int _endOfStaleRows = 0;
};

} // namespace kelmora
