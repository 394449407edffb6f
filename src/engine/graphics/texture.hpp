#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/drawn_detail.hpp"
#include "engine/graphics/gl_handle.hpp"
#include "engine/tasks/task.hpp"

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

// clang-format off
/// Where a texture's picture is kept, and so what its next drawing costs. A texture of the assets or of encoded bytes
/// moves between these; one made of pixels in code, a target or a glyph atlas keeps its own and is only ever `Encoded`
/// or `Resident`. When it is let go is the rule of `PictureUse` (picture_use.hpp). Every move is one of
/// `Texture::IsLegal`'s:
///
/// | From | To | When |
/// |---|---|---|
/// | Decoded | Encoded | it is let go |
/// | Encoded, Decoded | Preparing | it is readied: its pixels, or what it is decoded from, go to a worker |
/// | Preparing | Prepared | the main thread takes the worker's levels from the hand-off |
/// | Preparing | Encoded | it is let go, and what the worker hands back is dropped; or the worker could not read it |
/// | Encoded, Decoded, Preparing, Prepared | Uploading | it is drawn (uploaded at once, on the main thread, from what it has; a worker's levels still to come are dropped), or its readied upload begins |
/// | Prepared | Encoded | it is let go |
/// | Uploading | Resident | the last slice is sent |
/// | Uploading, Resident | Encoded | it is let go, or its context was lost |
// clang-format on
enum class Residency {
    /// Only what it is decoded from: encoded bytes, its file, or its own pixels. The cheapest to keep.
    Encoded,
    /// Decoded pixels beside that, as they came from a worker's decoding.
    Decoded,
    /// A worker makes its levels (premultiplied, halved, with a software renderer's mipmaps) from what it was handed.
    Preparing,
    /// The levels are made and wait for their upload.
    Prepared,
    /// It has a texture on the device that is filled in slices, at the end of frames or at once when drawn.
    Uploading,
    /// Whole on the device; only what it is decoded from stays in memory.
    Resident,
};

/// A picture to draw with. It reaches the graphics device when it is first drawn, so it can be made on any thread and
/// without a display. UV (0, 0) is the top left of every texture, and shaders read it with the alpha multiplied in.
///
/// Once made it belongs to the main thread, but for what is told of its drawings and its art (`NoteDrawnDensity`,
/// `NoteDrawnTexelsPerPixel`, `NoteMadeDensity`, `MarkAsField`). A worker that prepares it or a finer copy of it
/// touches nothing of it: it is handed what it works from, and hands the levels back through one slot, which the main
/// thread takes when it next looks; the main thread never waits for it, and a result that is no longer asked for is
/// dropped.
class Texture : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".png"};
    static constexpr bool LOADS_ON_WORKER = true;
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    /// Null for bytes that `Bitmap::Decode` refuses. Decodes them, on this thread, and keeps them in the form asked
    /// for: `Encoded` for a picture that may wait long to be drawn, or never be (a tenth of the memory, for a few
    /// milliseconds at its first drawing, which decodes it again on the main thread), which is decoded now only where
    /// its bytes can't vouch for themselves (`Bitmap::VouchedSize`); `Decoded`; or `Prepared`, for a picture that a
    /// worker makes to be shown soon. What is decoded goes back to `Encoded` by `PictureUse`'s rule
    /// unless it is drawn or readied. Once drawn, only the encoded bytes stay in memory.
    static std::shared_ptr<Texture> Decode(std::string bytes, Residency kept = Residency::Decoded);
    static const std::shared_ptr<Texture>& White();
    /// Of pixels made in code that go to the graphics device as a picture decoded from them would, its alpha alone if
    /// it is white wherever it is not clear: what stands in for such a picture, as a drawing ahead's.
    static std::unique_ptr<Texture> LikePicture(Bitmap pixels);

    /// Legal moves of `Residency`, as its table says.
    static constexpr bool IsLegal(Residency from, Residency to) {
        using enum Residency;
        switch (to) {
        case Encoded: return from != Encoded;
        case Decoded: return false;
        case Preparing: return from == Encoded || from == Decoded;
        case Prepared: return from == Preparing;
        case Uploading: return from != Uploading && from != Resident;
        case Resident: return from == Uploading;
        }
        return false;
    }

    explicit Texture(Bitmap pixels) : _size(pixels.Size()), _pixels(std::move(pixels)) {}

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Residency GetResidency() const { return _residency; }

    void SetWrap(WrapMode wrap) { _sampling.Wrap = wrap; }
    WrapMode Wrap() const { return _sampling.Wrap; }
    void SetFilter(FilterMode filter) { _sampling.Filter = filter; }
    /// A field's is `Bilinear`.
    FilterMode Filter() const { return IsField() ? FilterMode::Bilinear : _sampling.Filter; }
    /// Tells that its channels hold the distances of a `LayeredField`, not colours: they go to the graphics device as
    /// they are, not premultiplied, not halved however it is drawn (what is told of its drawings changes nothing), and
    /// without mipmaps. Any thread, before anything draws or readies it, as the sprite that names it loads.
    void MarkAsField();
    bool IsField() const { return _isField.load(std::memory_order_relaxed); }

    /// A copy of the pixels. Slow.
    virtual Bitmap ReadPixels();
    /// Whether it goes to the graphics device as its alpha alone: known for a picture of the assets or of bytes from
    /// the first time its levels are made, since its pixels never change, and for any other at once. A software
    /// renderer compiles apart for such a texture. Main thread.
    std::optional<bool> IsAlphaAlone() const;

    /// What it holds in memory beside the graphics device's copy, in bytes: its decoded pixels, or the levels readied
    /// from them, from its decoding until it is uploaded or shelved; and its encoded picture, unless it can read that
    /// again from its file. Main thread.
    struct HeldBytes {
        size_t Decoded = 0;
        size_t Encoded = 0;
    };
    HeldBytes Held() const;
    /// Whether it is on the graphics device, or decoded to be.
    bool IsLoaded() const;
    /// Tells that something which is shown draws with the texture in this frame, or would but that it is out of view,
    /// faded out or covered for now: what keeps it from being let go (`PictureUse`). Drawing it tells it too. Main
    /// thread.
    void Stamp();
    /// Whether its first drawing is paid for ahead: it is on the graphics device, or a `ReadiedPictures` readies it.
    bool IsReadied() const;
    /// Uploads what `ReadiedPictures` readied until that time has passed, or all is there. Main thread, with a
    /// context. In a frame that holds deferrable work (`Engine::HoldDeferrableWork`) a large picture's finer or
    /// coarser copy waits, while the copy that is there is drawn: its first slice, in which the GL library makes room
    /// for all of its levels, takes several times a frame's share. What a drawing waits for, and the copies of pictures
    /// small enough for a drawing to make at once, are still sent.
    static void UploadQueued(std::chrono::steady_clock::time_point until);
    /// Tells the fewest texels to a canvas unit at which something draws it, or 0 where that can't be told, as for a
    /// canvas in the world; what draws it tells so each time it draws. How often it is halved follows what it was
    /// told lately, by the rules of `DrawnDetail`: when that asks for more detail than it has, or for at least one
    /// halving less for a while, it is readied again with that detail, on a worker and in slices, and what is there
    /// is drawn until the new copy takes its place. One that nothing tells of goes whole. Any thread.
    void NoteDrawnDensity(float texelsPerUnit);
    /// Tells the texels to a canvas unit of art on it, such as a sprite's scale: a drawing at that size until something
    /// draws it, and again once it has been let go (`DrawnDetail::Forget`). Any thread.
    void NoteMadeDensity(float texelsPerUnit);
    /// The same, for what is drawn with that many texels to a pixel of the screen at the nearest.
    void NoteDrawnTexelsPerPixel(float texelsPerPixel);
    /// The same, for a drawing that is to come, such as one that a tween will enlarge: the first drawing after it
    /// has the detail asked for. A copy on the device that lacks it has a worker make the finer one at once, and the
    /// main thread makes it only if it is not ready by that drawing. Main thread.
    void NoteComingDensity(float texelsPerUnit);
    /// The screen's pixels to a canvas unit; 0, the default, uploads every texture whole. Any thread.
    static void SetScreenDensity(float pixelsPerUnit);
    /// How many pictures have been decoded on the main thread so far, each within the frame that asked for it.
    static int64_t MainThreadDecodes();
    /// How often it is halved on the graphics device, or is to be. Main thread.
    int Halvings() const;

    /// For the engine's drawing code. `wrap` stands in for the texture's own.
    void Bind(int unit = 0, std::optional<WrapMode> wrap = {});

protected:
    Texture(Vec2i size, FilterMode filter) : _size(size), _sampling{.Filter = filter} {}

    /// Fills the bound texture, once for each context: for a texture that keeps what it is made of itself.
    virtual void Upload();
    /// Brings the bound texture up to date, before each use.
    virtual void Refresh() {}
    const Gl::Handle& GlTexture() const { return _texture; }
    /// The texture, where `PictureUse`'s rule lets go of what it holds: one that can be decoded again, and one without
    /// an origin that can be made again as it was, such as a target.
    virtual std::shared_ptr<Texture> SweptSelf() { return HasOrigin() ? _self.lock() : nullptr; }
    /// Lets go of what it keeps on the device beside the texture, as it is let go.
    virtual void LetGoOfDevice() {}

private:
    friend class ReadiedPictures;
    friend class PictureSweep;

    /// What a texture's levels are made of, from which `LevelsOf` tells their form.
    enum class Texels {
        /// Colours, as a texture that keeps its own pixels has them.
        Colours,
        /// The colours of a picture that is decoded: its alpha alone where it is white wherever it is not clear.
        Art,
        /// The distances of a field.
        Field,
    };
    /// One level as it goes to the graphics device: premultiplied colours; or, of a picture that is white wherever it
    /// is not clear, its alpha alone, a byte a texel, which the device is told to read as the (a, a, a, a) that the
    /// colours premultiplied are. The one place that tells the form of what is sent, and what it takes.
    class Level {
    public:
        explicit Level(Bitmap colours) : _size(colours.Size()), _colours(std::move(colours)) {}
        static bool IsWhiteWhereNotClear(const Bitmap& pixels);
        /// The alpha alone of pixels that are white wherever they are not clear.
        static Level AlphaOf(const Bitmap& pixels);

        Vec2i Size() const { return _size; }
        bool IsAlpha() const { return _isAlpha; }
        int TexelBytes() const { return _isAlpha ? 1 : 4; }
        size_t Bytes() const { return static_cast<size_t>(TexelBytes()) * _size.x * _size.y; }
        /// By rows without padding.
        const uint8_t* Texels() const;
        /// The next mipmap, in the same form.
        Level Halved() const;

    private:
        Level() = default;

        Vec2i _size{0};
        bool _isAlpha = false;
        Bitmap _colours;
        std::vector<uint8_t, Bitmap::PageAllocator<uint8_t>> _alpha;
    };
    /// The levels that are still to be uploaded, premultiplied, and how far that has come.
    struct PendingLevels {
        std::vector<Level> Levels;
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
    /// What a texture is decoded from. Never changes, so that a worker may read it.
    struct Origin {
        std::string Bytes;
        /// In place of `Bytes`, for a texture of the assets.
        std::shared_ptr<const IAssetSource> Source;
        std::string Path;

        /// Throws `AssetError` when its file can't be read.
        std::string Read() const;
    };
    /// The one slot between a worker and the main thread. The main thread says which request it awaits; the worker
    /// puts its levels in, or drops them when they are no longer awaited; the main thread takes them. Either holds
    /// `Mutex` for no more than that.
    struct Handoff {
        std::mutex Mutex;
        /// The request whose levels are awaited, 0 for none; set by the main thread.
        uint64_t Awaited = 0;
        /// The request that the worker is done with, and its levels: none where it could not decode the picture.
        uint64_t Done = 0;
        std::optional<PendingLevels> Levels;

        /// Awaits that request, 0 for none, and drops what was handed back before it.
        void Await(uint64_t request) {
            const std::lock_guard lock(Mutex);
            Awaited = request;
            Done = 0;
            Levels.reset();
        }
        /// Awaits none, if that request is the one awaited.
        void Forsake(uint64_t request) {
            const std::lock_guard lock(Mutex);
            if (Awaited == request) {
                Awaited = 0;
                Done = 0;
                Levels.reset();
            }
        }
    };
    /// What a worker is handed to prepare levels from.
    struct Job {
        /// Decoded, or else decoded from the origin.
        Bitmap Pixels;
        std::shared_ptr<const Origin> From;
        int Halvings = 0;
        bool HasMipmaps = false;
        Texels Kind = Texels::Art;
        uint64_t Request = 0;
        std::shared_ptr<Handoff> Slot;

        void Run();
    };
    /// A copy with other detail than the one that is drawn, finer or coarser, prepared on a worker while that one is
    /// drawn, and sent in slices; it takes the place of the old copy once it is whole. Beside `Prepared`, `Uploading`
    /// and `Resident`, and only while its detail is the one wanted.
    struct Refinement {
        int Halvings;
        /// 0 for levels made on the main thread.
        uint64_t Request;
        std::optional<PendingLevels> Levels;
        Gl::Handle Finer;
    };

    /// Null for bytes that `Bitmap::Decode` refuses.
    static std::shared_ptr<Texture> Make(std::string_view bytes, std::shared_ptr<const Origin> origin, Residency kept);
    /// Has a worker do ahead what the first drawing would do on the main thread before it uploads: premultiply, halve
    /// as the screen wants, and make the mipmaps of a software renderer; then has it uploaded in slices at the end of
    /// the coming frames. Completes once the levels are back (at once for a texture that is prepared, uploaded or
    /// can't be decoded again). Main thread.
    static Task<> Ready(const std::shared_ptr<Texture>& texture);
    /// As `Ready`, without the upload.
    static Task<> Prepare(std::shared_ptr<Texture> texture);
    /// Runs the job on a worker, and then takes what it handed back.
    static Task<> RunJob(std::weak_ptr<Texture> texture, Job job);

    /// The only way `_residency` changes; throws on a move that its table does not have.
    void MoveTo(Residency residency);
    /// Back to `Encoded`, with nothing but the origin kept and no request awaited.
    void LetGo();
    /// A new texture on the device, with nothing applied to it yet.
    void NewOnDevice();
    /// Makes a new texture on the device and moves to `Uploading` from the prepared levels.
    void BeginUpload();
    /// Has a worker make levels with the detail wanted now; awaits them under a new request, which it returns.
    uint64_t Request(Bitmap pixels);
    /// Takes the levels that a worker handed back, if they are still awaited.
    void TakeHandoff();
    /// Whether a worker's levels are still to come.
    bool IsAwaitingWorker() const;
    void Apply(Sampling sampling);
    /// Premultiplied, halved as is wanted now, from its pixels or its origin, on this thread.
    PendingLevels LevelsNow();
    /// Returns whether all is there. Main thread.
    bool UploadAhead(std::chrono::steady_clock::time_point until);
    /// Uploads `_levels` into the bound texture, and returns whether all is there.
    bool UploadLevels(std::chrono::steady_clock::time_point until);
    /// Into the bound texture; returns whether all is there.
    static bool UploadRows(PendingLevels& pending, std::chrono::steady_clock::time_point until);
    /// Premultiplied but for a field, halved that often, and with the mipmaps that a software renderer needs made
    /// ahead; of art that is white wherever it is not clear, its alpha alone.
    static PendingLevels LevelsOf(Bitmap pixels, int halvings, bool hasMipmaps, Texels texels);
    Texels KindOfTexels() const;
    /// Uploads the new copy and puts it in place once it is whole; returns whether nothing is left to do.
    bool UploadRefinement(std::chrono::steady_clock::time_point until);
    /// Has a copy with the detail wanted now readied, unless one is already. False, and nothing, where it wants more
    /// and nothing coarser is there to be drawn meanwhile.
    bool RefineSoon();
    /// What `PictureUse`'s sweep lets go of: decoded pixels, levels, and the device's copies, a finer one that is being
    /// sent among them, in bytes.
    size_t SweptBytes() const;
    /// Puts a copy with the detail wanted now in place at once, made on this thread unless a worker's is there.
    void RefineNow();
    /// Drops the copy that is readied, and whatever a worker is still to hand back for it.
    void DropRefinement();
    bool HasOrigin() const { return _origin != nullptr; }
    bool WantsMipmaps() const;
    /// How often it is to be halved for the screen as it is.
    int WantedHalvings() const;
    /// Halves the prepared levels, before their upload begins, as far as is now wanted.
    void ShedExcessDetail();
    /// How often what is uploaded or prepared is halved, if there is any.
    std::optional<int> HeldHalvings() const;
    /// Whether what is uploaded or prepared has less detail than is now wanted.
    bool LacksDetail() const;
    /// Whether what is uploaded has more detail than is now wanted, for a while.
    bool HasExcessDetail() const;

    Vec2i _size;
    Residency _residency = Residency::Encoded;
    /// `Decoded`'s pixels; kept always by a texture without an origin.
    Bitmap _pixels;
    /// Of `Prepared` and `Uploading`.
    std::optional<PendingLevels> _levels;
    /// Of `Uploading` and `Resident`.
    Gl::Handle _texture;
    std::optional<Refinement> _refinement;
    /// Of `Preparing`: the request that is awaited.
    uint64_t _preparation = 0;
    /// The run of the request that is awaited, a preparation's or a refinement's.
    Task<> _job;
    /// Of `PictureUse`'s rule, on the main thread but for a texture that a worker makes: when it was last decoded,
    /// readied or stamped, and in which of the sweep's frames; when it was last stamped, and in which frame (long
    /// before any, for one never stamped); when it was last readied; how many `ReadiedPictures` hold it; and whether
    /// the sweep looks at it.
    double _touchedAt = 0;
    int64_t _touchedFrame = 0;
    double _stampedAt = -std::numeric_limits<double>::infinity();
    int64_t _stampedFrame = std::numeric_limits<int64_t>::min() / 2;
    double _readiedAt = -std::numeric_limits<double>::infinity();
    int _holds = 0;
    bool _isSwept = false;
    std::shared_ptr<const Origin> _origin;
    std::shared_ptr<Handoff> _handoff = std::make_shared<Handoff>();
    uint64_t _requests = 0;
    Sampling _sampling;
    std::optional<Sampling> _applied;
    bool _hasMipmaps = false;
    int _uploadedHalvings = 0;
    /// Kept when it is let go, as what its next levels will be.
    int _uploadedTexelBytes = 4;
    bool _isFormKnown = false;
    bool _isLikePicture = false;
    /// What it is told of its drawings. Noted from any thread.
    DrawnDetail _detail;
    std::atomic<bool> _isField = false;
    /// Of a texture that has an origin, for the worker that refines it.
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
