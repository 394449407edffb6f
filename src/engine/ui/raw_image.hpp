#pragma once

#include "engine/graphics/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora {

/// A whole texture, such as a render target or a repeating pattern. Without one it draws nothing.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    virtual void SetTexture(std::shared_ptr<Texture> texture);

    /// The part that is shown, in fractions from the texture's bottom left. Beyond 0..1 the texture repeats.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);

private:
    void BuildMesh(UiMesh& mesh) override;
    void Update() override;

    std::shared_ptr<Texture> _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
    /// When given, one repeat has this size whatever the rectangle's.
    std::optional<Vec2> _tileSize;
    /// Repeats a second by which the picture moves.
    Vec2 _drift{0};
    KELMORA_COMPONENT(RawImage, Optional("Texture", _texture), Named("UvRect", _uvRect), Named("TileSize", _tileSize),
                      Named("Drift", _drift))
};

} // namespace kelmora
