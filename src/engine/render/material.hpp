#pragma once

#include "engine/graphics/sprite.hpp"

namespace kelmora {

enum class Shader {
    Lit,
    /// Lit, with a highlight.
    Glossy,
    Unlit,
    /// Unlit, and adds its light to what lies behind it.
    Additive,
};
BOOST_DESCRIBE_ENUM(Shader, Lit, Glossy, Unlit, Additive)

/// None for a name that no shader has. `EnumName` gives a shader's name.
inline std::optional<Shader> FindShader(std::string_view name) {
    return ParseEnum<Shader>(name);
}

/// How a surface looks. A change shows on every renderer that shares the material. Materials that differ only in their
/// colours, or in sprites of one atlas, are still drawn together.
class Material final : public Asset {
public:
    kelmora::Shader Shader = Shader::Lit;
    /// Multiplies the vertex colours and the picture; an alpha below 1 makes the surface see-through.
    kelmora::Color Color;
    /// Added after lighting.
    kelmora::Color Emission = Color::Black();
    std::shared_ptr<Sprite> Picture;
    /// In widths and heights of the picture, Y up. It repeats only when it is a texture of its own.
    Vec2 TextureOffset{0};
    /// Whether the picture's alpha counts.
    bool Transparent = false;
    bool DoubleSided = false;

    /// The values by their property names; an unknown name throws. The colours are "_BaseColor" and "_EmissionColor";
    /// the picture answers to "_MainTex", "_BaseMap" and "_Base_Color".
    kelmora::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, kelmora::Color color);
    void SetTexture(std::string_view property, const std::shared_ptr<Texture>& texture);
    void SetSprite(std::string_view property, std::shared_ptr<Sprite> sprite);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    KELMORA_MEMBERS(Material, Shader, Color, Emission, Optional(Picture), TextureOffset, Transparent, DoubleSided)
};

} // namespace kelmora
