#include "engine/graphics/texture.hpp"

#include "engine/graphics/gl.hpp"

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

void UploadLevel(int level, const Bitmap& pixels) {
    const Vec2i size = pixels.Size();
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
}

GLint Minification(FilterMode filter) {
    if (filter == FilterMode::Mipmapped) {
        return Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

} // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    auto texture = Decode(file.Bytes);
    if (!texture) {
        throw AssetError("not a picture that can be shown");
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes) {
    auto pixels = Bitmap::Decode(bytes);
    if (!pixels) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->_encoded = std::move(bytes);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap({1, 1}, Color32{}));
    return white;
}

Bitmap Texture::ReadPixels() {
    return _pixels.Size() == _size ? _pixels : Bitmap::Decode(_encoded).value();
}

void Texture::Bind(int unit, std::optional<WrapMode> wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool isNew = !_texture;
    if (isNew) {
        _texture = Gl::Handle(Gl::Kind::Texture);
        _applied.reset();
        _hasMipmaps = false;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    isNew ? Upload() : Refresh();
    Apply({wrap.value_or(_sampling.Wrap), _sampling.Filter});
}

void Texture::Upload() {
    Bitmap pixels = _encoded.empty() || _pixels.Size() != _size ? ReadPixels() : std::exchange(_pixels, {});
    Premultiply(pixels);
    UploadLevel(0, pixels);
    // A software renderer takes tens of milliseconds to make the mipmaps of even a small picture.
    _hasMipmaps = _sampling.Filter == FilterMode::Mipmapped && Gl::IsSoftware();
    for (int level = 1; _hasMipmaps && pixels.Size() != Vec2i(1); ++level) {
        pixels = Halved(pixels);
        UploadLevel(level, pixels);
    }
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
