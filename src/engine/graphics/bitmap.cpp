#include "engine/graphics/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#ifdef __unix__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kelmora {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr int64_t MAX_PIXELS = 4096 * 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

struct ClaimedSize {
    int64_t Width = 0;
    int64_t Height = 0;

    bool IsSane() const {
        return std::min(Width, Height) > 0 && std::max(Width, Height) <= Bitmap::MAX_SIDE &&
               Width * Height <= MAX_PIXELS;
    }
};

/// Bytes beyond the end count as 0.
int64_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    int64_t value = 0;
    for (size_t i = at; i < at + length; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return value;
}

ClaimedSize SizeOfPng(std::string_view bytes) {
    constexpr size_t FIRST_CHUNK_NAME = 12;
    if (bytes.find("IHDR") != FIRST_CHUNK_NAME) {
        return {};
    }
    return {BigEndian(bytes, FIRST_CHUNK_NAME + 4, 4), BigEndian(bytes, FIRST_CHUNK_NAME + 8, 4)};
}

constexpr std::array<uint32_t, 256> CRC_TABLE = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        uint32_t value = n;
        for (int bit = 0; bit < 8; ++bit) {
            value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        }
        table[n] = value;
    }
    return table;
}();

/// The checksum that seals each chunk of a PNG, over its kind and its data.
uint32_t ChunkChecksum(std::string_view bytes) {
    uint32_t value = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        value = CRC_TABLE[(value ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (value >> 8);
    }
    return value ^ 0xFFFFFFFFu;
}

/// Whether the header's bit depth goes with its kind of colour, as the format allows them.
bool IsKnownLayout(int depth, int colours) {
    switch (colours) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

/// Walks the segments up to the frame header. Only those that may come before it are let through, so that the decoder
/// can't find another header than this walk does.
ClaimedSize SizeOfJpeg(std::string_view bytes) {
    constexpr int MARK = 0xFF, BASELINE_FRAME = 0xC0, PROGRESSIVE_FRAME = 0xC2, HUFFMAN_TABLES = 0xC4,
                  FIRST_TABLE_OR_REMARK = 0xDB;
    size_t at = JPEG_SIGNATURE.size();
    while (BigEndian(bytes, at, 1) == MARK) {
        const int64_t kind = BigEndian(bytes, at + 1, 1);
        if (kind >= BASELINE_FRAME && kind <= PROGRESSIVE_FRAME) {
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (kind != HUFFMAN_TABLES && kind < FIRST_TABLE_OR_REMARK) {
            break;
        }
        at += kind == MARK ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// SDL keeps an error text for each thread, and frees it only for the threads that it started.
struct ErrorTextCleanup {
    ~ErrorTextCleanup() { SDL_TLSCleanup(); }
};

/// As the decoder gives it: eight bits to each of red, green, blue and alpha, in that order, only for a PNG that is so
/// already.
Surface LoadSurface(std::string_view bytes) {
    thread_local const ErrorTextCleanup cleanup;
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const bool isPng = bytes.starts_with(PNG_SIGNATURE) && SizeOfPng(bytes).IsSane();
    const bool isJpeg = bytes.starts_with(JPEG_SIGNATURE) && SizeOfJpeg(bytes).IsSane();
    if ((!isPng && !isJpeg) || bytes.size() > std::numeric_limits<int>::max()) {
        return {nullptr, SDL_FreeSurface};
    }
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return {isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

/// Converts rows of the forms other than eight bits to each of red, green, blue and alpha that the decoder gives, to
/// the pixels that converting the whole surface gives: eight bits to each of red, green and blue, or a palette of
/// opaque colours, with the colour key as transparency.
class RowConversion {
public:
    static std::optional<RowConversion> Of(SDL_Surface& surface) {
        const SDL_PixelFormat& format = *surface.format;
        uint32_t key = 0;
        const bool isKeyed = SDL_HasColorKey(&surface) && SDL_GetColorKey(&surface, &key) == 0;
        RowConversion conversion;
        if (format.format == SDL_PIXELFORMAT_RGB24) {
            if (isKeyed) {
                conversion._key.emplace();
                SDL_GetRGB(key, &format, &conversion._key->R, &conversion._key->G, &conversion._key->B);
            }
            return conversion;
        }
        if (format.format != SDL_PIXELFORMAT_INDEX8 || !format.palette ||
            !std::all_of(format.palette->colors, format.palette->colors + format.palette->ncolors,
                         [](const SDL_Color& colour) { return colour.a == SDL_ALPHA_OPAQUE; })) {
            return std::nullopt;
        }
        // A pixel may name a colour past the palette's end.
        conversion._palette.emplace();
        conversion._palette->fill({0, 0, 0, 0});
        for (int i = 0; i < std::min(format.palette->ncolors, 256); ++i) {
            const SDL_Color& colour = format.palette->colors[i];
            (*conversion._palette)[i] = {colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE};
        }
        if (isKeyed && key < conversion._palette->size()) {
            (*conversion._palette)[key].A = SDL_ALPHA_TRANSPARENT;
        }
        return conversion;
    }

    void Convert(const std::byte* from, std::span<Color32> into) const {
        const auto* bytes = reinterpret_cast<const uint8_t*>(from);
        if (_palette) {
            std::ranges::transform(bytes, bytes + into.size(), into.begin(),
                                   [&](uint8_t index) { return (*_palette)[index]; });
            return;
        }
        for (Color32& pixel : into) {
            pixel = {bytes[0], bytes[1], bytes[2], SDL_ALPHA_OPAQUE};
            if (_key && pixel.R == _key->R && pixel.G == _key->G && pixel.B == _key->B) {
                pixel.A = SDL_ALPHA_TRANSPARENT;
            }
            bytes += 3;
        }
    }

private:
    std::optional<std::array<Color32, 256>> _palette;
    std::optional<Color32> _key;
};

/// Bytes read for the last time, whose whole pages go back to the system as they pass: the heap keeps the block that
/// they lie in, and its pages come back, empty, only if it is written.
class GivenBack {
public:
    explicit GivenBack(const std::byte* begin) : _next(PageAfter(begin)) {}

    /// All before `end` is done with.
    void Through([[maybe_unused]] const std::byte* end) {
#ifdef __linux__
        const uintptr_t last = reinterpret_cast<uintptr_t>(end) / PAGE_BYTES * PAGE_BYTES;
        if (last > _next) {
            madvise(reinterpret_cast<void*>(_next), last - _next, MADV_DONTNEED);
            _next = last;
        }
#endif
    }

private:
#ifdef __linux__
    static inline const auto PAGE_BYTES = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
#else
    static constexpr uintptr_t PAGE_BYTES = 4096;
#endif

    static uintptr_t PageAfter(const std::byte* at) {
        return (reinterpret_cast<uintptr_t>(at) + PAGE_BYTES - 1) / PAGE_BYTES * PAGE_BYTES;
    }

    uintptr_t _next;
};

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

void* Bitmap::AllocatePixels(size_t bytes) {
#ifdef __unix__
    if (bytes >= OWN_PAGES_BYTES) {
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return pages != MAP_FAILED ? pages : throw std::bad_alloc();
    }
#endif
    return ::operator new(bytes);
}

void Bitmap::FreePixels(void* pixels, size_t bytes) noexcept {
#ifdef __unix__
    if (bytes >= OWN_PAGES_BYTES) {
        munmap(pixels, bytes);
        return;
    }
#endif
    ::operator delete(pixels);
}

void Bitmap::SurfaceRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap::Bitmap(Vec2i size, Color32 fill) : _size(size) {
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > MAX_SIDE) {
        throw std::invalid_argument(fmt::format("A picture can't be {} x {} pixels.", size.x, size.y));
    }
    _owned.assign(static_cast<size_t>(size.x) * size.y, fill);
    _pixels = _owned;
}

Bitmap::Bitmap(const Bitmap& other) : _size(other._size), _owned(other._pixels.begin(), other._pixels.end()) {
    _pixels = _owned;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : _size(std::exchange(other._size, Vec2i(0))),
      _owned(std::move(other._owned)),
      _surface(std::move(other._surface)),
      _pixels(std::exchange(other._pixels, {})) {
    // The vector's buffer goes with it, so the span still shows the pixels.
    other._owned.clear();
}

Bitmap& Bitmap::operator=(Bitmap other) noexcept {
    std::swap(_size, other._size);
    std::swap(_owned, other._owned);
    std::swap(_surface, other._surface);
    std::swap(_pixels, other._pixels);
    return *this;
}

Bitmap::~Bitmap() = default;

std::optional<Bitmap> Bitmap::FromSurface(std::unique_ptr<SDL_Surface, SurfaceRelease> surface) {
    Bitmap bitmap;
    bitmap._size = {surface->w, surface->h};
    const auto count = static_cast<size_t>(surface->w) * surface->h;
    const int rowBytes = surface->w * static_cast<int>(sizeof(Color32));
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == rowBytes) {
        bitmap._pixels = {static_cast<Color32*>(surface->pixels), count};
        bitmap._surface = std::move(surface);
        return bitmap;
    }
    const std::optional<RowConversion> conversion = RowConversion::Of(*surface);
    if (!conversion) {
        // Any other form is converted whole, and so held twice for a moment.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        return surface && surface->pitch == rowBytes ? FromSurface(std::move(surface)) : std::nullopt;
    }
    // Its pages are taken as the rows are written into them, and the surface's given back as they are read.
    bitmap._owned.reserve(count);
    std::vector<Color32> row(surface->w);
    const auto* surfaceBytes = static_cast<const std::byte*>(surface->pixels);
    GivenBack read(surfaceBytes);
    for (int y = 0; y < surface->h; ++y) {
        const std::byte* from = surfaceBytes + static_cast<ptrdiff_t>(y) * surface->pitch;
        conversion->Convert(from, row);
        bitmap._owned.insert(bitmap._owned.end(), row.begin(), row.end());
        read.Through(from + surface->pitch);
    }
    bitmap._pixels = bitmap._owned;
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    Surface surface = LoadSurface(bytes);
    if (!surface) {
        return std::nullopt;
    }
    return FromSurface(std::unique_ptr<SDL_Surface, SurfaceRelease>(surface.release()));
}

std::optional<Vec2i> Bitmap::VouchedSize(std::string_view bytes) {
    const ClaimedSize claimed = SizeOfPng(bytes);
    if (!bytes.starts_with(PNG_SIGNATURE) || !claimed.IsSane() || bytes.size() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    constexpr size_t FRAMING = 12;
    constexpr int64_t MOST_CHUNK_BYTES = std::numeric_limits<int32_t>::max();
    bool hasPalette = false;
    bool isAfterRows = false;
    int colours = -1;
    size_t rowChunks = 0;
    for (size_t at = PNG_SIGNATURE.size(); at + FRAMING <= bytes.size();) {
        const int64_t length = BigEndian(bytes, at, 4);
        if (length > MOST_CHUNK_BYTES || static_cast<uint64_t>(length) > bytes.size() - at - FRAMING) {
            return std::nullopt;
        }
        const std::string_view kindAndData = bytes.substr(at + 4, 4 + static_cast<size_t>(length));
        const std::string_view kind = kindAndData.substr(0, 4);
        const std::string_view data = kindAndData.substr(4);
        if (!std::ranges::all_of(kind, [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)); }) ||
            ChunkChecksum(kindAndData) != static_cast<uint32_t>(BigEndian(bytes, at + 8 + length, 4))) {
            return std::nullopt;
        }
        at += FRAMING + static_cast<size_t>(length);
        const bool isFirst = colours < 0;
        if (isFirst != (kind == "IHDR")) {
            return std::nullopt;
        }
        if (kind == "IHDR") {
            // Its size is the one claimed; then bit depth, colours, compression, filtering and interlacing.
            colours = BigEndian(data, 9, 1);
            if (data.size() != 13 || !IsKnownLayout(BigEndian(data, 8, 1), colours) || BigEndian(data, 10, 2) != 0 ||
                BigEndian(data, 12, 1) > 1) {
                return std::nullopt;
            }
        } else if (kind == "PLTE") {
            if (hasPalette || rowChunks > 0 || colours == 0 || colours == 4 || length == 0 || length % 3 != 0 ||
                length > 256 * 3) {
                return std::nullopt;
            }
            hasPalette = true;
        } else if (kind == "IDAT") {
            if (isAfterRows || (colours == 3 && !hasPalette)) {
                return std::nullopt;
            }
            ++rowChunks;
        } else if (kind == "IEND") {
            if (length != 0 || rowChunks == 0 || at != bytes.size()) {
                return std::nullopt;
            }
            return Vec2i(static_cast<int>(claimed.Width), static_cast<int>(claimed.Height));
        } else if (std::isupper(static_cast<unsigned char>(kind[0]))) {
            // A kind that a decoder must understand to read the picture, and which this walk does not.
            return std::nullopt;
        } else {
            isAfterRows = rowChunks > 0;
        }
    }
    return std::nullopt;
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(_pixels.data(), _size.x, _size.y, 32,
                                                             _size.x * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error(fmt::format("Could not encode a PNG: {}", SDL_GetError()));
    }
    return png;
}

Color32 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(fmt::format("The pixel {}, {} lies outside the picture.", x, y));
    }
    return _pixels[y * _size.x + x];
}

void Bitmap::FlipRows() {
    const auto row = [this](int y) { return _pixels.begin() + static_cast<ptrdiff_t>(y) * _size.x; };
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    }
}

} // namespace kelmora
