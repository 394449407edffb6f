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
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    isNew ? Upload() : Refresh();
    Apply({wrap.value_or(_sampling.Wrap), _sampling.Filter});
}

void Texture::Upload() {
    Bitmap pixels = _encoded.empty() || _pixels.Size() != _size ? ReadPixels() : std::exchange(_pixels, {});
    Premultiply(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
}

void Texture::Apply(Sampling sampling) {
    if (_applied == sampling) {
        return;
    }
    const bool hasMipmaps = _applied && _applied->Filter == FilterMode::Mipmapped;
    if (sampling.Filter == FilterMode::Mipmapped && !hasMipmaps) {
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
