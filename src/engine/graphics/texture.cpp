#include "engine/graphics/texture.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/time/time.hpp"

#include <deque>

namespace kelmora {
namespace {

void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        const auto scaled = [alpha = pixel.A](uint8_t channel) -> uint8_t { return (channel * alpha + 127) / 255; };
        pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
}

/// The next mipmap of a premultiplied picture.
Bitmap Halved(const Bitmap& bitmap) {
    const Vec2i size = bitmap.Size();
    Bitmap half(glm::max(size / 2, 1));
    const int nextColumn = size.x > 1 ? 1 : 0;
    const int nextRow = size.y > 1 ? size.x : 0;
    auto target = half.Pixels().begin();
    for (int y = 0; y < half.Size().y; ++y) {
        for (int x = 0; x < half.Size().x; ++x) {
            const Color32* block = &bitmap.Pixels()[2 * (y * size.x + x)];
            const auto mean = [&](uint8_t Color32::* channel) -> uint8_t {
                const int upper = block[0].*channel + block[nextColumn].*channel;
                return (upper + block[nextRow].*channel + block[nextRow + nextColumn].*channel + 2) / 4;
            };
            *target++ = {mean(&Color32::R), mean(&Color32::G), mean(&Color32::B), mean(&Color32::A)};
        }
    }
    return half;
}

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

/// The screen's pixels to a canvas unit, or 0 where every texture goes whole.
std::atomic<float> screenDensity = 0;

void UploadLevel(int level, const Bitmap& pixels) {
    const Vec2i size = pixels.Size();
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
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

/// The pictures that were decoded and have not yet been drawn, with the moment of their decoding. Safe from any thread.
class UndrawnPictures {
public:
    /// A second is longer than a popup's opening or a screen's transition, during which what it holds is decoded
    /// ahead and drawn a moment later.
    static constexpr double PATIENCE_SECONDS = 1;
    /// The frames that must have been drawn whole after the decoding: a picture that a worker decodes is drawn the
    /// frame after it comes back.
    static constexpr int64_t PATIENCE_DRAWS = 2;

    static UndrawnPictures& Get() {
        static UndrawnPictures pictures;
        return pictures;
    }

    void Add(const std::shared_ptr<Texture>& picture) {
        const std::lock_guard lock(_mutex);
        _pictures.push_back({picture, Time::Real(), _draws});
    }

    /// Counts the drawing that begins, and takes out the pictures that are past waiting for: gone, drawn, readied, or
    /// long enough undrawn, which `isLeftUndrawn` tells.
    template <class IsLeftUndrawn>
    std::vector<std::shared_ptr<Texture>> TakeOverdue(IsLeftUndrawn isLeftUndrawn) {
        std::vector<std::shared_ptr<Texture>> overdue;
        const double now = Time::Real();
        const std::lock_guard lock(_mutex);
        ++_draws;
        std::erase_if(_pictures, [&](const Waiting& waiting) {
            std::shared_ptr<Texture> picture = waiting.Picture.lock();
            if (!picture || !isLeftUndrawn(*picture)) {
                return true;
            }
            if (now - waiting.DecodedAt < PATIENCE_SECONDS || _draws - waiting.Draws < PATIENCE_DRAWS) {
                return false;
            }
            overdue.push_back(std::move(picture));
            return true;
        });
        return overdue;
    }

private:
    struct Waiting {
        std::weak_ptr<Texture> Picture;
        double DecodedAt;
        int64_t Draws;
    };

    std::mutex _mutex;
    std::vector<Waiting> _pictures;
    int64_t _draws = 0;
};

GLint Minification(FilterMode filter) {
    if (filter == FilterMode::Mipmapped) {
        return Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

} // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    auto pixels = DecodePixels(file.Bytes);
    if (!pixels) {
        throw AssetError("not a picture that can be shown");
    }
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    if (file.Source) {
        texture->_source = file.Source;
        texture->_path = file.Path;
    } else {
        texture->_encoded = file.Bytes;
    }
    texture->_self = texture;
    UndrawnPictures::Get().Add(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes) {
    auto pixels = DecodePixels(bytes);
    if (!pixels) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->_encoded = std::move(bytes);
    texture->_self = texture;
    UndrawnPictures::Get().Add(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Stored(std::string bytes) {
    auto texture = Decode(std::move(bytes));
    if (texture) {
        texture->_pixels = {};
    }
    return texture;
}

std::shared_ptr<Texture> Texture::DecodeToDraw(std::string bytes) {
    auto texture = Decode(std::move(bytes));
    if (texture) {
        texture->PrepareUpload();
    }
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap({1, 1}, Color32{}));
    return white;
}

Bitmap Texture::ReadPixels() {
    if (_pixels.Size() == _size) {
        return _pixels;
    }
    auto pixels = DecodePixels(Encoded());
    return pixels ? std::move(*pixels) : throw AssetError(fmt::format("{} can't be read again as a picture", _path));
}

std::string Texture::Encoded() const {
    return _source ? _source->Read(_path) : _encoded;
}

int64_t Texture::MainThreadDecodes() {
    return mainThreadDecodes;
}

void Texture::SetScreenDensity(float pixelsPerUnit) {
    screenDensity.store(std::isfinite(pixelsPerUnit) ? std::max(pixelsPerUnit, 0.0f) : 0, std::memory_order_relaxed);
}

void Texture::NoteDrawnDensity(float texelsPerUnit) {
    const float told = std::isfinite(texelsPerUnit) ? std::max(texelsPerUnit, 0.0f) : 0;
    float known = _drawnDensity.load(std::memory_order_relaxed);
    while ((known < 0 || told < known) &&
           !_drawnDensity.compare_exchange_weak(known, told, std::memory_order_relaxed)) {
    }
}

void Texture::NoteDrawnTexelsPerPixel(float texelsPerPixel) {
    NoteDrawnDensity(texelsPerPixel * screenDensity.load(std::memory_order_relaxed));
}

int Texture::WantedHalvings() const {
    // Past that a picture is a blur however far it is drawn, and its halving would cost more than it saves.
    constexpr int MOST_HALVINGS = 3;
    const float drawn = _drawnDensity.load(std::memory_order_relaxed);
    const float screen = screenDensity.load(std::memory_order_relaxed);
    int halvings = 0;
    if (drawn > 0 && screen > 0) {
        // A picture drawn at two texels to a pixel, give or take a rounding, is halved.
        constexpr float ROUNDING = 1.001f;
        while (halvings < MOST_HALVINGS && drawn * ROUNDING >= screen * static_cast<float>(2 << halvings) &&
               std::min(_size.x, _size.y) >> (halvings + 1) > 0) {
            ++halvings;
        }
    }
    return halvings;
}

int Texture::Halvings() const {
    const std::lock_guard lock(_mutex);
    return _pending ? _pending->Halvings : _texture ? _uploadedHalvings : WantedHalvings();
}

bool Texture::LacksDetail() const {
    // What can't be read again keeps the detail that it has.
    if (!HasEncoded() && _pixels.Size() != _size) {
        return false;
    }
    const int halvings = _pending ? _pending->Halvings : _texture ? _uploadedHalvings : 0;
    return halvings > WantedHalvings();
}

// Levels prepared before the screen or the sprites told enough, such as those of art readied as a scene loads.
void Texture::ShedExcessDetail() {
    for (int halvings = WantedHalvings(); _pending->Halvings < halvings; ++_pending->Halvings) {
        std::vector<Bitmap>& levels = _pending->Levels;
        if (levels.size() > 1) {
            levels.erase(levels.begin());
        } else {
            levels.front() = Halved(levels.front());
        }
    }
}

void Texture::Bind(int unit, std::optional<WrapMode> wrap) {
    _readiedAt = -READIED_SECONDS;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (const std::lock_guard lock(_mutex); LacksDetail() && !RefineSoon()) {
        _texture = {};
        _pending.reset();
    }
    const bool isNew = !_texture;
    if (isNew) {
        _texture = Gl::Handle(Gl::Kind::Texture);
        _applied.reset();
        _hasMipmaps = false;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (isNew) {
        Upload();
    } else if (const std::lock_guard lock(_mutex); _pending) {
        UploadPending(std::chrono::steady_clock::time_point::max());
    } else {
        Refresh();
    }
    Apply({wrap.value_or(_sampling.Wrap), _sampling.Filter});
}

void Texture::PrepareUpload() {
    const std::lock_guard lock(_mutex);
    if (!_isStarted && !_pending && HasEncoded()) {
        _pending = TakeLevels();
    }
}

void Texture::Shelve() {
    const std::lock_guard lock(_mutex);
    if (!_isStarted && !_isNeeded && HasEncoded()) {
        _pixels = {};
        _pending.reset();
    }
}

void Texture::ShelveUndrawn() {
    const auto overdue = UndrawnPictures::Get().TakeOverdue([](const Texture& picture) {
        const std::lock_guard lock(picture._mutex);
        return picture.IsLeftUndrawn();
    });
    for (const auto& picture : overdue) {
        const std::lock_guard lock(picture->_mutex);
        if (picture->IsLeftUndrawn()) {
            picture->_pixels = {};
            GiveBackFreePagesSoon();
        }
    }
}

bool Texture::IsLeftUndrawn() const {
    return !_isStarted && !_isNeeded && !_isQueued && !_pending && HasEncoded() && _pixels.Size() == _size;
}

Texture::HeldBytes Texture::Held() const {
    const std::lock_guard lock(_mutex);
    HeldBytes held{.Decoded = _pixels.Pixels().size_bytes(), .Encoded = _encoded.size()};
    const auto add = [&held](const std::optional<PendingLevels>& levels) {
        for (const Bitmap& level : levels ? levels->Levels : std::span<const Bitmap>{}) {
            held.Decoded += level.Pixels().size_bytes();
        }
    };
    add(_pending);
    if (_refinement) {
        add(_refinement->Levels);
    }
    return held;
}

bool Texture::Unload(double spentBefore) {
    const std::lock_guard lock(_mutex);
    // Prepared levels wait for an upload that something asked for, and an upload for a drawing.
    if (_pending || (_readiedAt >= spentBefore && Time::Real() < _readiedAt + READIED_SECONDS)) {
        return false;
    }
    if (!HasEncoded()) {
        return true;
    }
    _texture = {};
    _applied.reset();
    _hasMipmaps = false;
    _pixels = {};
    _refinement.reset();
    _isStarted = false;
    _isNeeded = false;
    _isQueued = false;
    return true;
}

bool Texture::IsLoaded() const {
    const std::lock_guard lock(_mutex);
    return _texture || _pending || _pixels.Size() == _size;
}

bool Texture::IsReadied() const {
    const std::lock_guard lock(_mutex);
    return _pending ? _isQueued : static_cast<bool>(_texture);
}

void Texture::UploadSoon(const std::shared_ptr<Texture>& texture) {
    {
        const std::lock_guard lock(texture->_mutex);
        texture->_isQueued = true;
        texture->_readiedAt = Time::Real();
    }
    Engine::System<UploadQueue>().Textures.push_back(texture);
}

void Texture::UploadQueued(std::chrono::steady_clock::time_point until) {
    auto& queue = Engine::System<UploadQueue>().Textures;
    while (!queue.empty() && std::chrono::steady_clock::now() < until) {
        const std::shared_ptr<Texture> texture = queue.front().lock();
        if (texture && !texture->UploadAhead(until)) {
            return;
        }
        queue.pop_front();
    }
}

bool Texture::UploadAhead(std::chrono::steady_clock::time_point until) {
    // A worker that prepares the texture still holds it: the next frame comes back to it.
    const std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) {
        return false;
    }
    const bool isNew = !_texture;
    // Unloaded since it was queued: it waits for its drawing, or for a new request.
    if ((!isNew && !_pending) || !_isQueued) {
        return UploadRefinement(until);
    }
    if (isNew) {
        _texture = Gl::Handle(Gl::Kind::Texture);
        _applied.reset();
        _hasMipmaps = false;
        _isStarted = true;
        if (_pending) {
            _pending->Level = 0;
            _pending->Row = 0;
            ShedExcessDetail();
        } else {
            _pending = TakeLevels();
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    return UploadPending(until) && UploadRefinement(until);
}

void Texture::Upload() {
    const std::lock_guard lock(_mutex);
    _isStarted = true;
    if (_pending) {
        _pending->Level = 0;
        _pending->Row = 0;
        ShedExcessDetail();
    } else {
        _pending = TakeLevels();
    }
    UploadPending(std::chrono::steady_clock::time_point::max());
}

Texture::PendingLevels Texture::TakeLevels() {
    Bitmap pixels = !HasEncoded() || _pixels.Size() != _size ? ReadPixels() : std::exchange(_pixels, {});
    // A software renderer takes tens of milliseconds to make the mipmaps of even a small picture.
    return LevelsOf(std::move(pixels), WantedHalvings(), _sampling.Filter == FilterMode::Mipmapped && Gl::IsSoftware());
}

Texture::PendingLevels Texture::LevelsOf(Bitmap pixels, int halvings, bool hasMipmaps) {
    PendingLevels pending{.HasMipmaps = hasMipmaps, .Halvings = halvings};
    Premultiply(pixels);
    for (int halving = 0; halving < halvings; ++halving) {
        pixels = Halved(pixels);
    }
    pending.Levels.push_back(std::move(pixels));
    while (pending.HasMipmaps && pending.Levels.back().Size() != Vec2i(1)) {
        pending.Levels.push_back(Halved(pending.Levels.back()));
    }
    return pending;
}

bool Texture::UploadRows(PendingLevels& pending, std::chrono::steady_clock::time_point until) {
    // A slice that takes well under a millisecond with a software renderer.
    constexpr int SLICE_PIXELS = 128 * 1024;
    for (; pending.Level < pending.Levels.size(); ++pending.Level, pending.Row = 0) {
        const auto level = static_cast<int>(pending.Level);
        const Bitmap& pixels = pending.Levels[pending.Level];
        const Vec2i size = pixels.Size();
        if (until == std::chrono::steady_clock::time_point::max() && pending.Row == 0) {
            UploadLevel(level, pixels);
            continue;
        }
        if (pending.Row == 0) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        const int sliceRows = std::max(1, SLICE_PIXELS / std::max(1, size.x));
        while (pending.Row < size.y) {
            if (std::chrono::steady_clock::now() >= until) {
                return false;
            }
            const int rows = std::min(sliceRows, size.y - pending.Row);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, pending.Row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            &pixels.Pixels()[static_cast<size_t>(pending.Row) * size.x]);
            pending.Row += rows;
        }
    }
    return true;
}

bool Texture::UploadPending(std::chrono::steady_clock::time_point until) {
    if (!UploadRows(*_pending, until)) {
        return false;
    }
    _hasMipmaps = _pending->HasMipmaps;
    _uploadedHalvings = _pending->Halvings;
    _pending.reset();
    GiveBackFreePagesSoon();
    return true;
}

/// Prepares a finer copy of a texture on a worker, and queues it to be uploaded.
class TextureRefiner {
public:
    /// Called with the texture's lock, which it leaves to the caller.
    static Task<> Refine(std::shared_ptr<Texture> texture, int halvings, bool hasMipmaps) {
        // Decoded without the lock, which the drawing of the coarser copy takes meanwhile.
        Texture::PendingLevels levels = co_await Worker::Run(
            [texture, halvings, hasMipmaps] { return Texture::LevelsOf(texture->ReadPixels(), halvings, hasMipmaps); });
        {
            const std::lock_guard lock(texture->_mutex);
            // Unloaded meanwhile, its readying is over.
            if (!texture->_refinement) {
                co_return;
            }
            texture->_refinement->Levels = std::move(levels);
        }
        Engine::System<UploadQueue>().Textures.push_back(texture);
    }
};

bool Texture::RefineSoon() {
    const std::shared_ptr<Texture> self = _self.lock();
    if (!self || (!_texture && !_pending)) {
        return false;
    }
    if (!_refinement) {
        _refinement.emplace();
        TextureRefiner::Refine(self, WantedHalvings(), _sampling.Filter == FilterMode::Mipmapped && Gl::IsSoftware());
    }
    return true;
}

bool Texture::UploadRefinement(std::chrono::steady_clock::time_point until) {
    if (!_refinement || !_refinement->Levels || _pending) {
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
