#include "engine/graphics/sprite.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/errors.hpp"

namespace kelmora {
namespace {

/// Colours with straight alpha, as authored.
struct FieldFile {
    std::vector<Color> Layers;
    float Reach = 1;
    KELMORA_MEMBERS(FieldFile, Layers, Reach)
};

struct SpriteFile {
    std::string TextureKey;
    Rect Pixels;
    Vec4 Border{0};
    float Scale = 1;
    std::optional<FieldFile> Field;
    KELMORA_MEMBERS(SpriteFile, Named("Texture", TextureKey), Named("Rect", Pixels), Border, Scale, Field)
};

LayeredField FieldOf(const FieldFile& file) {
    if (file.Layers.empty() || file.Layers.size() > LayeredField::MOST_LAYERS || !(file.Reach > 0)) {
        throw AssetError(fmt::format("a field has 1 to {} layers and a reach, not {} and {}", LayeredField::MOST_LAYERS,
                                     file.Layers.size(), file.Reach));
    }
    LayeredField field{.Reach = file.Reach};
    std::ranges::transform(file.Layers, field.Layers.begin(), Color32::Premultiplied);
    return field;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    // The scale of a whole picture is not known until it is drawn.
    if (file.Path.ends_with(".png")) {
        return std::make_shared<Sprite>(file.Library.Get<Texture>(file.Path));
    }
    const auto description = Json::Read<SpriteFile>(file.Bytes);
    auto sprite = std::make_shared<Sprite>(file.Library.Get<Texture>(description.TextureKey));
    sprite->_pixels = description.Pixels;
    sprite->_border = description.Border;
    sprite->_scale = description.Scale;
    // Before anything uploads its texture. A sprite is drawn at about its own scale, and what draws it larger tells so;
    // a field's texture goes whole whatever it is told.
    if (description.Field) {
        sprite->_field = FieldOf(*description.Field);
        sprite->_texture->MarkAsField();
    }
    sprite->_texture->NoteMadeDensity(sprite->_scale);
    return sprite;
}

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : _texture(std::move(texture)), _pixels{Vec2(0), Require(_texture).Size()} {
    SetName(_texture->Name());
}

} // namespace kelmora
