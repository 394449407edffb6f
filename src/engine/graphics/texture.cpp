#include "engine/graphics/texture.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/impl/halving.hpp"
#include "engine/graphics/impl/picture_sweep.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/time/time.hpp"

#include <deque>

namespace kelmora {
namespace {

/// Most pictures are small enough to lie in the heap, whose pages stay resident when they are freed.
void GiveBackFreePagesSoon() {
    if (Engine::Exists()) {
        Engine::Current().GiveBackFreePagesSoon();
    }
}

std::atomic<int64_t> mainThreadDecodes = 0;

std::optional<Bitmap> DecodePixels(std::string_view bytes) {
    if (MainThread::IsCurrent()) {
        ++mainThreadDecodes;
    }
    return Bitmap::Decode(bytes);
}

/// Whether a picture is small enough for a drawing to come to have its finer copy made at once, in some 3 ms. A
/// larger one's comes from a worker, and waits out a frame whose deferrable work is held.
bool IsMadeNowWhenComing(Vec2i size) {
    constexpr int64_t MOST_PIXELS = int64_t{512} * 512;
    return static_cast<int64_t>(size.x) * size.y <= MOST_PIXELS;
}

/// The screen's pixels to a canvas unit, or 0 where every texture goes whole.
std::atomic<float> screenDensity = 0;

GLenum FormatOf(bool isAlpha) {
    return isAlpha ? GL_RED : GL_RGBA;
}

/// Of the texture that is bound: a level's room, filled with those texels unless they are null.
void PlaceLevel(int level, Vec2i size, bool isAlpha, const uint8_t* texels) {
    glTexImage2D(GL_TEXTURE_2D, level, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, FormatOf(isAlpha),
                 GL_UNSIGNED_BYTE, texels);
}

/// Has the texture that is bound read its alpha alone into every channel, or each channel from its own.
void ReadChannels(bool isAlpha) {
    const std::array<std::pair<GLenum, GLint>, 4> channels{{{GL_TEXTURE_SWIZZLE_R, GL_RED},
                                                            {GL_TEXTURE_SWIZZLE_G, GL_GREEN},
                                                            {GL_TEXTURE_SWIZZLE_B, GL_BLUE},
                                                            {GL_TEXTURE_SWIZZLE_A, GL_ALPHA}}};
    for (const auto& [channel, own] : channels) {
        glTexParameteri(GL_TEXTURE_2D, channel, isAlpha ? GL_RED : own);
    }
}

/// The textures that are to be uploaded ahead of their first drawing. At the end of each frame, while there is a
/// context, it uploads what a frame can bear.
struct UploadQueue final : Object {
    static constexpr std::chrono::microseconds BUDGET{3000};

    UploadQueue() {
        Engine::Current().Schedule(FramePhase::EndOfFrame, this, [] {
            if (Gl::HasContext()) {
                Texture::UploadQueued(std::chrono::steady_clock::now() + BUDGET);
            }
        });
    }

    std::deque<std::weak_ptr<Texture>> Textures;
};

GLint Minification(FilterMode filter) {
    if (filter == FilterMode::Mipmapped) {
        return Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

constexpr auto NO_LIMIT = std::chrono::steady_clock::time_point::max();

} // namespace

std::string Texture::Origin::Read() const {
    return Source ? Source->Read(Path) : Bytes;
}

std::shared_ptr<Texture> Texture::Make(std::string_view bytes, std::shared_ptr<const Origin> origin, Residency kept) {
    std::shared_ptr<Texture> texture;
    if (kept != Residency::Decoded && kept != Residency::Prepared) {
        // Its bytes are checked as a decoding would check them, but held decoded only where they can't vouch for
        // themselves: a theme's backdrops would each take 4 MB for a moment as it loads.
        std::optional<Vec2i> size = Bitmap::VouchedSize(bytes);
        if (!size) {
            const std::optional<Bitmap> pixels = DecodePixels(bytes);
            size = pixels ? std::optional(pixels->Size()) : std::nullopt;
        }
        if (!size) {
            return nullptr;
        }
        texture = std::shared_ptr<Texture>(new Texture(*size, FilterMode::Mipmapped));
    } else {
        std::optional<Bitmap> pixels = DecodePixels(bytes);
        if (!pixels) {
            return nullptr;
        }
        texture = std::make_shared<Texture>(std::move(*pixels));
    }
    texture->_origin = std::move(origin);
    texture->_self = texture;
    // Not yet shared with another thread, it is set up here.
    if (kept == Residency::Prepared) {
        texture->_levels = LevelsOf(std::exchange(texture->_pixels, {}), texture->WantedHalvings(),
                                    texture->WantsMipmaps(), texture->KindOfTexels());
        texture->_residency = Residency::Prepared;
    } else if (kept == Residency::Decoded) {
        texture->_residency = Residency::Decoded;
    }
    if (texture->_residency != Residency::Encoded) {
        // Decoded to be shown soon, it is touched now, so that its patience runs from its decoding.
        texture->_touchedAt = Time::Real();
        texture->_touchedFrame = PictureSweep::Frame();
        PictureSweep::Arrive(texture);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    auto origin = std::make_shared<const Origin>(file.Source ? Origin{.Source = file.Source, .Path = file.Path}
                                                             : Origin{.Bytes = file.Bytes});
    // Asked for by key, it is about to be drawn. Named by a description, it may wait long, or never be drawn: whoever
    // shows it readies it, and a description that names many pictures would otherwise hold them all decoded at once.
    auto texture =
        Make(file.Bytes, std::move(origin), file.IsNamedByDescription ? Residency::Encoded : Residency::Decoded);
    return texture ? texture : throw AssetError("not a picture that can be shown");
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes, Residency kept) {
    auto origin = std::make_shared<const Origin>(Origin{.Bytes = std::move(bytes)});
    const std::string_view held = origin->Bytes;
    return Make(held, std::move(origin), kept);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap({1, 1}, Color32{}));
    return white;
}

std::unique_ptr<Texture> Texture::LikePicture(Bitmap pixels) {
    auto texture = std::make_unique<Texture>(std::move(pixels));
    texture->_isLikePicture = true;
    return texture;
}

std::optional<bool> Texture::IsAlphaAlone() const {
    if (_levels) {
        return _levels->Levels.front().IsAlpha();
    }
    if (KindOfTexels() != Texels::Art) {
        return false;
    }
    return _isFormKnown ? std::optional(_uploadedTexelBytes == 1) : std::nullopt;
}

Bitmap Texture::ReadPixels() {
    if (_pixels.Size() == _size) {
        return _pixels;
    }
    auto pixels = DecodePixels(Require(_origin).Read());
    return pixels ? std::move(*pixels)
                  : throw AssetError(fmt::format("{} can't be read again as a picture", _origin->Path));
}

int64_t Texture::MainThreadDecodes() {
    return mainThreadDecodes;
}

void Texture::SetScreenDensity(float pixelsPerUnit) {
    screenDensity.store(std::isfinite(pixelsPerUnit) ? std::max(pixelsPerUnit, 0.0f) : 0, std::memory_order_relaxed);
}

void Texture::NoteDrawnDensity(float texelsPerUnit) {
    _detail.Note(texelsPerUnit);
}

// A zoom is foreseen in the update that starts it, a frame before its first drawing: a worker given the finer copy now
// has it ready for that drawing, which would otherwise make it on the main thread.
void Texture::NoteComingDensity(float texelsPerUnit) {
    _detail.NoteComing(texelsPerUnit);
    if (LacksDetail() && _residency == Residency::Resident) {
        RefineSoon();
    }
}

void Texture::NoteMadeDensity(float texelsPerUnit) {
    _detail.NoteMadeFor(texelsPerUnit);
}

void Texture::NoteDrawnTexelsPerPixel(float texelsPerPixel) {
    NoteDrawnDensity(texelsPerPixel * screenDensity.load(std::memory_order_relaxed));
}

void Texture::MarkAsField() {
    _isField.store(true, std::memory_order_relaxed);
}

int Texture::WantedHalvings() const {
    return IsField() ? 0 : _detail.Halvings(screenDensity.load(std::memory_order_relaxed), _size);
}

Texture::Texels Texture::KindOfTexels() const {
    return IsField() ? Texels::Field : HasOrigin() || _isLikePicture ? Texels::Art : Texels::Colours;
}

bool Texture::WantsMipmaps() const {
    // A software renderer takes tens of milliseconds to make the mipmaps of even a small picture.
    return Filter() == FilterMode::Mipmapped && Gl::IsSoftware();
}

int Texture::Halvings() const {
    return _levels ? _levels->Halvings : _texture ? _uploadedHalvings : WantedHalvings();
}

std::optional<int> Texture::HeldHalvings() const {
    if (_levels) {
        return _levels->Halvings;
    }
    return _texture ? std::optional(_uploadedHalvings) : std::nullopt;
}

bool Texture::LacksDetail() const {
    // What can't be read again keeps the detail that it has.
    const std::optional<int> halvings = HeldHalvings();
    return HasOrigin() && halvings && *halvings > WantedHalvings();
}

// Only a whole copy on the device is replaced by a coarser one: prepared levels are halved before their upload.
bool Texture::HasExcessDetail() const {
    return HasOrigin() && _residency == Residency::Resident && _uploadedHalvings < WantedHalvings();
}

// Levels prepared before the screen or the sprites told enough, such as those of art readied as a scene loads.
void Texture::ShedExcessDetail() {
    for (int halvings = WantedHalvings(); _levels->Halvings < halvings; ++_levels->Halvings) {
        std::vector<Level>& levels = _levels->Levels;
        if (levels.size() > 1) {
            levels.erase(levels.begin());
        } else {
            levels.front() = levels.front().Halved();
        }
    }
}

void Texture::MoveTo(Residency residency) {
    if (!IsLegal(_residency, residency)) {
        throw std::logic_error(fmt::format("A texture can't go from {} to {}.", static_cast<int>(_residency),
                                           static_cast<int>(residency)));
    }
    if (_residency == Residency::Encoded) {
        PictureSweep::Arrive(SweptSelf());
    }
    _residency = residency;
}

void Texture::LetGo() {
    _handoff->Await(0);
    _texture = {};
    LetGoOfDevice();
    _applied.reset();
    _hasMipmaps = false;
    _pixels = {};
    _levels.reset();
    _refinement.reset();
    _preparation = 0;
    _job = {};
    if (_residency != Residency::Encoded) {
        MoveTo(Residency::Encoded);
    }
}

void Texture::NewOnDevice() {
    _texture = Gl::Handle(Gl::Kind::Texture);
    _applied.reset();
    _hasMipmaps = false;
}

void Texture::BeginUpload() {
    NewOnDevice();
    _levels->Level = 0;
    _levels->Row = 0;
    if (_residency != Residency::Uploading) {
        MoveTo(Residency::Uploading);
    }
}

uint64_t Texture::Request(Bitmap pixels) {
    const uint64_t request = ++_requests;
    _handoff->Await(request);
    _job = RunJob(_self, Job{.Pixels = std::move(pixels),
                             .From = _origin,
                             .Halvings = WantedHalvings(),
                             .HasMipmaps = WantsMipmaps(),
                             .Kind = KindOfTexels(),
                             .Request = request,
                             .Slot = _handoff});
    return request;
}

void Texture::Job::Run() {
    if (Pixels.Pixels().empty()) {
        try {
            Pixels = Bitmap::Decode(From->Read()).value_or(Bitmap{});
        } catch (const std::exception&) {
            // The main thread meets the same fault when it draws the texture, and reports it there.
        }
    }
    std::optional<PendingLevels> levels;
    if (!Pixels.Pixels().empty()) {
        levels = LevelsOf(std::move(Pixels), Halvings, HasMipmaps, Kind);
    }
    const std::lock_guard lock(Slot->Mutex);
    // What is no longer awaited goes with the job, on this thread.
    if (Slot->Awaited == Request) {
        Slot->Done = Request;
        Slot->Levels = std::move(levels);
    }
}

Task<> Texture::RunJob(std::weak_ptr<Texture> texture, Job job) {
    co_await Worker::Run([job = std::move(job)]() mutable { job.Run(); });
    if (const std::shared_ptr<Texture> done = texture.lock()) {
        done->TakeHandoff();
        if (done->_refinement && done->_refinement->Levels) {
            Engine::System<UploadQueue>().Textures.push_back(done);
        }
    }
}

void Texture::TakeHandoff() {
    std::optional<PendingLevels> levels;
    uint64_t request = 0;
    {
        const std::lock_guard lock(_handoff->Mutex);
        if (_handoff->Done == 0 || _handoff->Done != _handoff->Awaited) {
            return;
        }
        request = std::exchange(_handoff->Done, 0);
        _handoff->Awaited = 0;
        levels = std::exchange(_handoff->Levels, std::nullopt);
    }
    if (_residency == Residency::Preparing && request == _preparation) {
        _preparation = 0;
        _job = {};
        if (levels) {
            _levels = std::move(levels);
            MoveTo(Residency::Prepared);
        } else {
            // Its origin could not be read: its drawing says why.
            MoveTo(Residency::Encoded);
        }
    } else if (_refinement && request == _refinement->Request) {
        _job = {};
        if (levels) {
            _refinement->Levels = std::move(levels);
        } else {
            _refinement.reset();
        }
    }
}

bool Texture::IsAwaitingWorker() const {
    return _residency == Residency::Preparing || (_refinement && !_refinement->Levels);
}

Texture::PendingLevels Texture::LevelsNow() {
    Bitmap pixels = !HasOrigin() || _pixels.Size() != _size ? ReadPixels() : std::exchange(_pixels, {});
    return LevelsOf(std::move(pixels), WantedHalvings(), WantsMipmaps(), KindOfTexels());
}

void Texture::Stamp() {
    _stampedAt = _touchedAt = Time::Real();
    _stampedFrame = _touchedFrame = PictureSweep::Frame();
}

void Texture::Bind(int unit, std::optional<WrapMode> wrap) {
    Stamp();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!HasOrigin()) {
        const bool isNew = !_texture;
        if (isNew) {
            NewOnDevice();
            if (_residency == Residency::Resident) {
                MoveTo(Residency::Encoded);
            }
            MoveTo(Residency::Uploading);
        }
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        if (isNew) {
            Upload();
            MoveTo(Residency::Resident);
        } else {
            Refresh();
        }
        Apply({wrap.value_or(_sampling.Wrap), Filter()});
        return;
    }
    TakeHandoff();
    // Its context was lost.
    if (_residency == Residency::Resident && !_texture) {
        LetGo();
    }
    _detail.Settle(Time::Real(), screenDensity.load(std::memory_order_relaxed), _size);
    const bool isComing = _detail.TakeComing();
    if (_refinement && _refinement->Halvings != WantedHalvings()) {
        DropRefinement();
    }
    // A drawing that was told to come finds the detail that it asked for, made now if need be; but a large picture,
    // such as a page of the atlas, takes the main thread tens of milliseconds to decode, halve and send, more than the
    // frame that shows a popup can give, and comes from a worker a few frames later.
    const bool isMadeNow = isComing && IsMadeNowWhenComing(_size);
    if (LacksDetail() && isMadeNow && _residency == Residency::Resident) {
        RefineNow();
        glActiveTexture(GL_TEXTURE0 + unit);
    } else if (LacksDetail() && (isMadeNow || !RefineSoon())) {
        LetGo();
    } else if (HasExcessDetail()) {
        RefineSoon();
    }
    switch (_residency) {
    case Residency::Encoded:
    case Residency::Decoded:
    case Residency::Preparing:
        // The main thread never waits for a worker: what the worker hands back later is not awaited any more.
        _preparation = 0;
        _job = {};
        _handoff->Await(0);
        _levels = LevelsNow();
        BeginUpload();
        break;
    case Residency::Prepared:
        BeginUpload();
        ShedExcessDetail();
        break;
    case Residency::Uploading:
        if (!_texture) {
            BeginUpload();
        }
        break;
    case Residency::Resident: break;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (_residency == Residency::Uploading) {
        UploadLevels(NO_LIMIT);
        // A finer copy that came while the coarser one waited for its upload goes next.
        if (_refinement && _refinement->Levels) {
            Engine::System<UploadQueue>().Textures.push_back(_self.lock());
        }
    }
    Apply({wrap.value_or(_sampling.Wrap), Filter()});
}

Task<> Texture::Prepare(std::shared_ptr<Texture> texture) {
    texture->TakeHandoff();
    if (texture->HasOrigin() &&
        (texture->_residency == Residency::Encoded || texture->_residency == Residency::Decoded)) {
        Bitmap pixels = std::exchange(texture->_pixels, {});
        texture->MoveTo(Residency::Preparing);
        texture->_preparation = texture->Request(std::move(pixels));
    }
    if (texture->_residency == Residency::Preparing) {
        const Task<> preparing = texture->_job;
        co_await preparing;
    }
}

Texture::HeldBytes Texture::Held() const {
    HeldBytes held{.Decoded = _pixels.Pixels().size_bytes(),
                   .Encoded = _origin && !_origin->Source ? _origin->Bytes.size() : 0};
    const auto add = [&held](const std::optional<PendingLevels>& levels) {
        for (const Level& level : levels ? levels->Levels : std::span<const Level>{}) {
            held.Decoded += level.Bytes();
        }
    };
    add(_levels);
    if (_refinement) {
        add(_refinement->Levels);
    }
    const std::lock_guard lock(_handoff->Mutex);
    add(_handoff->Levels);
    return held;
}

bool Texture::IsLoaded() const {
    return _residency != Residency::Encoded || _pixels.Size() == _size;
}

bool Texture::IsReadied() const {
    return _residency == Residency::Resident || (_residency != Residency::Encoded && PictureSweep::IsReadying(*this));
}

Task<> Texture::Ready(const std::shared_ptr<Texture>& texture) {
    Task<> preparing = Prepare(texture);
    texture->_readiedAt = texture->_touchedAt = Time::Real();
    texture->_touchedFrame = PictureSweep::Frame();
    Engine::System<UploadQueue>().Textures.push_back(texture);
    return preparing;
}

size_t Texture::SweptBytes() const {
    size_t bytes = _pixels.Size() == _size && HasOrigin() ? _pixels.Pixels().size_bytes() : 0;
    for (const std::optional<PendingLevels>* levels : {&_levels, _refinement ? &_refinement->Levels : nullptr}) {
        for (const Level& level : levels && *levels ? (*levels)->Levels : std::span<const Level>{}) {
            bytes += level.Bytes();
        }
    }
    const auto onDevice = [this](int halvings, bool hasMipmaps, int texelBytes) {
        const Vec2i uploaded = glm::max(_size >> halvings, 1);
        const size_t whole = static_cast<size_t>(texelBytes) * uploaded.x * uploaded.y;
        return hasMipmaps ? whole * 4 / 3 : whole;
    };
    // What is being uploaded has the room of the levels that it is sent from.
    if (_texture && _levels) {
        bytes += onDevice(_levels->Halvings, _levels->HasMipmaps, _levels->Levels.front().TexelBytes());
    } else if (_texture) {
        bytes += onDevice(_uploadedHalvings, _hasMipmaps, _uploadedTexelBytes);
    }
    // The new copy holds its room on the device from its first slice, beside the one that is drawn meanwhile.
    if (_refinement && _refinement->Finer && _refinement->Levels) {
        const PendingLevels& finer = *_refinement->Levels;
        bytes += onDevice(finer.Halvings, finer.HasMipmaps, finer.Levels.front().TexelBytes());
    }
    return bytes;
}

void Texture::UploadQueued(std::chrono::steady_clock::time_point until) {
    auto& queue = Engine::System<UploadQueue>().Textures;
    const bool isHoldingFinerCopies = Engine::Current().IsDeferrableWorkHeld();
    for (auto next = queue.begin(); next != queue.end() && std::chrono::steady_clock::now() < until;) {
        const std::shared_ptr<Texture> texture = next->lock();
        if (texture) {
            texture->TakeHandoff();
        }
        // The others go ahead of one that a worker still prepares, and of a large picture's new copy that is held: a
        // drawing makes a small one's itself if it is not there.
        if (texture &&
            (texture->IsAwaitingWorker() || (isHoldingFinerCopies && texture->_residency == Residency::Resident &&
                                             !IsMadeNowWhenComing(texture->_size)))) {
            ++next;
            continue;
        }
        if (texture && !texture->UploadAhead(until)) {
            return;
        }
        next = queue.erase(next);
    }
}

bool Texture::UploadAhead(std::chrono::steady_clock::time_point until) {
    // Let go since it was readied, or drawn already: it waits for its drawing, or for a new readying.
    if (_residency == Residency::Prepared) {
        BeginUpload();
        ShedExcessDetail();
    } else if (_residency == Residency::Uploading && !_texture) {
        BeginUpload();
    }
    if (_residency == Residency::Uploading) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        if (!UploadLevels(until)) {
            return false;
        }
    }
    return UploadRefinement(until);
}

void Texture::Upload() {
    PendingLevels levels = LevelsOf(ReadPixels(), WantedHalvings(), WantsMipmaps(), KindOfTexels());
    UploadRows(levels, NO_LIMIT);
    _hasMipmaps = levels.HasMipmaps;
    _uploadedHalvings = levels.Halvings;
    _uploadedTexelBytes = levels.Levels.front().TexelBytes();
    _isFormKnown = true;
}

Texture::PendingLevels Texture::LevelsOf(Bitmap pixels, int halvings, bool hasMipmaps, Texels texels) {
    PendingLevels pending{.HasMipmaps = hasMipmaps, .Halvings = halvings};
    // The whole goes before the mipmaps are made.
    if (texels == Texels::Art && Level::IsWhiteWhereNotClear(pixels)) {
        // Premultiplying leaves the alpha as it is, and it is halved alone as among the colours: it is not done.
        pending.Levels.push_back(Level::AlphaOf(PremultipliedAndHalved(std::move(pixels), halvings, true)));
    } else {
        pending.Levels.emplace_back(PremultipliedAndHalved(std::move(pixels), halvings, texels == Texels::Field));
    }
    while (pending.HasMipmaps && pending.Levels.back().Size() != Vec2i(1)) {
        pending.Levels.push_back(pending.Levels.back().Halved());
    }
    return pending;
}

bool Texture::Level::IsWhiteWhereNotClear(const Bitmap& pixels) {
    return std::ranges::all_of(pixels.Pixels(), [](Color32 pixel) {
        return pixel.A == 0 || (pixel.R == 255 && pixel.G == 255 && pixel.B == 255);
    });
}

Texture::Level Texture::Level::AlphaOf(const Bitmap& pixels) {
    Level level;
    level._size = pixels.Size();
    level._isAlpha = true;
    level._alpha.resize(pixels.Pixels().size());
    std::ranges::transform(pixels.Pixels(), level._alpha.begin(), &Color32::A);
    return level;
}

const uint8_t* Texture::Level::Texels() const {
    return _isAlpha ? _alpha.data() : reinterpret_cast<const uint8_t*>(_colours.Pixels().data());
}

Texture::Level Texture::Level::Halved() const {
    if (!_isAlpha) {
        return Level(kelmora::Halved(_colours));
    }
    Level half;
    half._size = glm::max(_size / 2, 1);
    half._isAlpha = true;
    half._alpha.resize(static_cast<size_t>(half._size.x) * half._size.y);
    kelmora::Halved(_alpha.data(), _size, half._alpha.data());
    return half;
}

bool Texture::UploadRows(PendingLevels& pending, std::chrono::steady_clock::time_point until) {
    // A slice that takes well under a millisecond with a software renderer.
    constexpr int SLICE_PIXELS = 128 * 1024;
    for (; pending.Level < pending.Levels.size(); ++pending.Level, pending.Row = 0) {
        const auto level = static_cast<int>(pending.Level);
        const Level& texels = pending.Levels[pending.Level];
        const Vec2i size = texels.Size();
        if (level == 0 && pending.Row == 0) {
            ReadChannels(texels.IsAlpha());
        }
        if (pending.Row == 0) {
            PlaceLevel(level, size, texels.IsAlpha(), until == NO_LIMIT ? texels.Texels() : nullptr);
            if (until == NO_LIMIT) {
                continue;
            }
        }
        const int sliceRows = std::max(1, SLICE_PIXELS / std::max(1, size.x));
        while (pending.Row < size.y) {
            if (std::chrono::steady_clock::now() >= until) {
                return false;
            }
            const int rows = std::min(sliceRows, size.y - pending.Row);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, pending.Row, size.x, rows, FormatOf(texels.IsAlpha()),
                            GL_UNSIGNED_BYTE,
                            texels.Texels() + static_cast<size_t>(pending.Row) * size.x * texels.TexelBytes());
            pending.Row += rows;
        }
    }
    return true;
}

bool Texture::UploadLevels(std::chrono::steady_clock::time_point until) {
    if (!UploadRows(*_levels, until)) {
        return false;
    }
    _hasMipmaps = _levels->HasMipmaps;
    _uploadedHalvings = _levels->Halvings;
    _uploadedTexelBytes = _levels->Levels.front().TexelBytes();
    _isFormKnown = true;
    _levels.reset();
    MoveTo(Residency::Resident);
    GiveBackFreePagesSoon();
    return true;
}

bool Texture::RefineSoon() {
    const bool hasCopy =
        _residency == Residency::Prepared || _residency == Residency::Uploading || _residency == Residency::Resident;
    if (!hasCopy || _self.expired()) {
        return false;
    }
    const int halvings = WantedHalvings();
    if (!_refinement || _refinement->Halvings != halvings) {
        DropRefinement();
        _refinement.emplace();
        _refinement->Halvings = halvings;
        _refinement->Request = Request({});
    }
    return true;
}

void Texture::RefineNow() {
    const int halvings = WantedHalvings();
    // A worker's copy that is there is taken; one that is still to come is not waited for.
    if (!_refinement || _refinement->Halvings != halvings || !_refinement->Levels) {
        DropRefinement();
        _refinement.emplace();
        _refinement->Halvings = halvings;
        _refinement->Levels = LevelsOf(ReadPixels(), halvings, WantsMipmaps(), KindOfTexels());
    }
    UploadRefinement(NO_LIMIT);
}

void Texture::DropRefinement() {
    if (!_refinement) {
        return;
    }
    if (_refinement->Request != 0) {
        _handoff->Forsake(_refinement->Request);
    }
    _job = {};
    _refinement.reset();
}

bool Texture::UploadRefinement(std::chrono::steady_clock::time_point until) {
    if (!_refinement || !_refinement->Levels || _residency != Residency::Resident) {
        return true;
    }
    PendingLevels& levels = *_refinement->Levels;
    if (!_refinement->Finer) {
        _refinement->Finer = Gl::Handle(Gl::Kind::Texture);
        levels.Level = 0;
        levels.Row = 0;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _refinement->Finer.Name());
    if (!UploadRows(levels, until)) {
        return false;
    }
    _texture = std::move(_refinement->Finer);
    _applied.reset();
    _hasMipmaps = levels.HasMipmaps;
    _uploadedHalvings = levels.Halvings;
    _uploadedTexelBytes = levels.Levels.front().TexelBytes();
    _isFormKnown = true;
    _refinement.reset();
    GiveBackFreePagesSoon();
    return true;
}

void Texture::Apply(Sampling sampling) {
    if (_applied == sampling) {
        return;
    }
    if (sampling.Filter == FilterMode::Mipmapped && !std::exchange(_hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint wrap = sampling.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Minification(sampling.Filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    _applied = sampling;
}

MonoTexture::MonoTexture(Vec2i size) : Texture(size, FilterMode::Bilinear), _values(size.x * size.y) {}

void MonoTexture::Write(Vec2i corner, Vec2i size, std::span<const uint8_t> values) {
    const Vec2i end = corner + size;
    const bool fits = std::min({corner.x, corner.y, size.x, size.y}) >= 0 && end.x <= Width() && end.y <= Height();
    if (!fits || std::ssize(values) < size.x * size.y) {
        throw std::out_of_range("The rectangle does not fit the texture.");
    }
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(values.begin() + y * size.x, size.x, _values.begin() + (corner.y + y) * Width() + corner.x);
    }
    _firstStaleRow = _endOfStaleRows == 0 ? corner.y : std::min(_firstStaleRow, corner.y);
    _endOfStaleRows = std::max(_endOfStaleRows, end.y);
}

Bitmap MonoTexture::ReadPixels() {
    Bitmap bitmap(Size());
    std::ranges::transform(_values, bitmap.Pixels().begin(), [](uint8_t grey) { return Color32{grey, grey, grey}; });
    return bitmap;
}

void MonoTexture::Upload() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, _values.data());
    _firstStaleRow = _endOfStaleRows = 0;
}

void MonoTexture::Refresh() {
    if (_endOfStaleRows > _firstStaleRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, Width(), _endOfStaleRows - _firstStaleRow, GL_RED,
                        GL_UNSIGNED_BYTE, &_values[_firstStaleRow * Width()]);
    }
    _firstStaleRow = _endOfStaleRows = 0;
}

} // namespace kelmora
