#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/gl_handle.hpp"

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

    /// Null for bytes that `Bitmap::Decode` refuses. Once drawn, only the encoded bytes stay in memory.
    static std::shared_ptr<Texture> Decode(std::string bytes);
    static const std::shared_ptr<Texture>& White();

    explicit Texture(Bitmap pixels) : _size(pixels.Size()), _pixels(std::move(pixels)) {}

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    void SetWrap(WrapMode wrap) { _sampling.Wrap = wrap; }
    void SetFilter(FilterMode filter) { _sampling.Filter = filter; }

    /// A copy of the pixels. Slow.
    virtual Bitmap ReadPixels();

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
    struct Sampling {
        WrapMode Wrap = WrapMode::Clamp;
        FilterMode Filter = FilterMode::Mipmapped;
        bool operator==(const Sampling&) const = default;
    };

    void Apply(Sampling sampling);

    Vec2i _size;
    Bitmap _pixels;
    std::string _encoded;
    Gl::Handle _texture;
    Sampling _sampling;
    std::optional<Sampling> _applied;
    bool _hasMipmaps = false;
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
