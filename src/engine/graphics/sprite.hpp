#pragma once

#include "engine/graphics/layered_field.hpp"
#include "engine/graphics/texture.hpp"

namespace kelmora {

/// A rectangle of a texture, most often of an atlas, with the borders by which it is sliced.
class Sprite final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".sprite.json", ".png"};
    static constexpr bool LOADS_ON_WORKER = true;
    static std::shared_ptr<Sprite> Load(const AssetFile& file);

    /// The whole texture, under its name, at one pixel to the unit. Throws for null.
    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// Pixels per canvas unit.
    float Scale() const { return _scale; }
    Vec2 PixelSize() const { return _pixels.Size; }
    /// In canvas units.
    Vec2 Size() const { return _pixels.Size / _scale; }
    /// Left, top, right, bottom, in pixels.
    Vec4 Border() const { return _border; }
    /// For a picture made as a distance field, which has a page of its own: how it is drawn.
    const std::optional<LayeredField>& Field() const { return _field; }

    /// The UV of a point of the sprite, given from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 Uv(Vec2 point) const {
        return (_pixels.Min + _pixels.Size * Vec2(point.x, 1 - point.y)) / Vec2(_texture->Size());
    }

private:
    std::shared_ptr<Texture> _texture;
    /// From the texture's top left.
    Rect _pixels;
    Vec4 _border{0};
    float _scale = 1;
    std::optional<LayeredField> _field;
};

} // namespace kelmora
