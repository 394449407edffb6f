/*
 * Maps property names onto a material's fields. Both colour accessors resolve the name to one
 * member pointer, and the three picture names all lead to the same sprite and offset. An unknown
 * name throws before anything is assigned, so a failed call leaves the material as it was.
 */
#include "engine/render/material.hpp"

namespace kelmora {
namespace {

constexpr std::array<std::string_view, 3> PICTURE_PROPERTIES = {"_MainTex", "_BaseMap", "_Base_Color"};

[[noreturn]] void ThrowUnknown(std::string_view property) {
    throw std::invalid_argument(fmt::format("A material has no such property: {}", property));
}

Color Material::* ColorMember(std::string_view property) {
    if (property == "_BaseColor") {
        return &Material::Color;
    }
    if (property == "_EmissionColor") {
        return &Material::Emission;
    }
    ThrowUnknown(property);
}

void ExpectPicture(std::string_view property) {
    if (std::ranges::count(PICTURE_PROPERTIES, property) == 0) {
        ThrowUnknown(property);
    }
}

} // namespace

Color Material::GetColor(std::string_view property) const {
    return this->*ColorMember(property);
}

void Material::SetColor(std::string_view property, kelmora::Color color) {
    this->*ColorMember(property) = color;
}

// A null texture clears the picture. Otherwise each call wraps the texture in a new sprite, and
// `SetSprite` checks the name.
void Material::SetTexture(std::string_view property, const std::shared_ptr<Texture>& texture) {
    SetSprite(property, texture ? std::make_shared<Sprite>(texture) : nullptr);
}

void Material::SetSprite(std::string_view property, std::shared_ptr<Sprite> sprite) {
    ExpectPicture(property);
    Picture = std::move(sprite);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    ExpectPicture(property);
    TextureOffset = offset;
}

} // namespace kelmora
