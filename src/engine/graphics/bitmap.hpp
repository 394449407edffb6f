#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <memory>
#include <span>
#include <vector>

struct SDL_Surface;

namespace kelmora {

/// A colour as four bytes, the form that pictures and vertices hold.
struct Color32 {
    uint8_t R = 255;
    uint8_t G = 255;
    uint8_t B = 255;
    uint8_t A = 255;

    static Color32 From(Color color) { return {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)}; }
    /// With the alpha multiplied in, as all blending expects it.
    static Color32 Premultiplied(Color color) {
        const float alpha = Clamp01(color.A);
        return From({color.R * alpha, color.G * alpha, color.B * alpha, alpha});
    }

    Color ToColor() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float channel) { return channel > 0 ? std::min(channel, 1.0f) * 255.0f + 0.5f : 0; }
};

/// A picture in memory: straight alpha, the top row first. Safe on any thread.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {0, 0, 0, 0});
    Bitmap(const Bitmap& other);
    /// What is moved from is left empty.
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap other) noexcept;
    ~Bitmap();

    /// Reads a PNG or a JPEG, told by content. None for anything else, for a damaged file, and for one that claims an
    /// absurd size, which is found out before any memory is taken.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The size of a picture that `Decode` reads, told without decoding it, from a PNG that vouches for itself: its
    /// chunks all there from its header to its end, each with its checksum, of kinds and in an order that the decoder
    /// takes. None for anything else, which only decoding can tell. What the checksums can't tell is whether the rows
    /// that they seal were compressed rightly: a damaged file fails them, but a picture written wrongly is found out
    /// only as it is decoded.
    static std::optional<Vec2i> VouchedSize(std::string_view bytes);
    std::string EncodePng() const;

    Vec2i Size() const { return _size; }
    /// Throws outside the picture.
    Color32 At(int x, int y) const;
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    void FlipRows();

    /// Pixels of `OWN_PAGES_BYTES` or more lie in pages of their own, which go back to the system with the picture;
    /// also for other texels of a picture, such as a texture's levels of one channel. In the heap, the levels made for
    /// an upload, freed as it ends, stayed resident among what the heap keeps until it next gave its free pages back,
    /// beside the next showing's uploads.
    template <class T>
    struct PageAllocator {
        using value_type = T;
        PageAllocator() = default;
        template <class U>
        explicit PageAllocator(const PageAllocator<U>&) {}
        T* allocate(size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
        void deallocate(T* values, size_t count) noexcept { FreePixels(values, count * sizeof(T)); }
        bool operator==(const PageAllocator&) const = default;
    };

private:
    static constexpr size_t OWN_PAGES_BYTES = size_t{64} << 10;
    static void* AllocatePixels(size_t bytes);
    static void FreePixels(void* pixels, size_t bytes) noexcept;

    struct SurfaceRelease {
        void operator()(SDL_Surface* surface) const;
    };

    /// Takes over a decoded surface's pixels where they lie as a bitmap's would, or converts the decoder's other forms
    /// row by row into the bitmap's own pages, giving the surface's pages back as they are read, so that a picture is
    /// never held twice as it is decoded. None where the surface can't be converted.
    static std::optional<Bitmap> FromSurface(std::unique_ptr<SDL_Surface, SurfaceRelease> surface);

    Vec2i _size{0};
    /// The pixels lie in one of these, or in neither for an empty picture.
    std::vector<Color32, PageAllocator<Color32>> _owned;
    std::unique_ptr<SDL_Surface, SurfaceRelease> _surface;
    std::span<Color32> _pixels;
};

} // namespace kelmora
