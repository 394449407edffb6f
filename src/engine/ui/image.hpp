#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora {

enum class ImageType { Simple, Sliced, Tiled, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

/// Where a filled picture starts: at an edge, or at twelve o'clock.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
BOOST_DESCRIBE_ENUM(FillOrigin, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite over the node's rectangle, or without one its plain colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// Unless one is set, `Sliced` for a sprite with borders and `Simple` for any other.
    ImageType Type() const;
    void SetType(ImageType type);

    /// How much of a `Filled` picture shows, 0..1. Its sprite's borders are kept, as when sliced.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Fits an unsliced picture inside the rectangle in its own proportions.
    void SetKeepAspect(bool keepAspect);
    /// Above 1, borders and tiles get smaller.
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

protected:
    void BuildMesh(UiMesh& mesh) override;
    std::optional<Rect> OpaqueRect() const override;

private:
    Rect DrawnRect() const;
    Insets DrawnBorder() const;
    /// The fewest texels of its sprite to a unit, as it is drawn now.
    float DrawnDensity() const;
    Vec2 TileSize() const { return _sprite->Size() / _pixelsPerUnitMultiplier; }
    void AddSlices(UiMesh& mesh) const;
    void AddTiles(UiMesh& mesh) const;
    void CutToFill(UiMesh& mesh) const;
    void CutToSector(UiMesh& mesh) const;

    std::shared_ptr<Sprite> _sprite;
    std::optional<ImageType> _type;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
    float _pixelsPerUnitMultiplier = 1;
    bool _keepsAspect = false;
    /// The author's promise that the sprite is solid between its corners.
    bool _isOpaque = false;
    /// Or that this part of it is, as shares of the drawn rectangle from its lower left corner.
    std::optional<Rect> _opaquePart;
    KELMORA_COMPONENT(Image, Optional("Sprite", _sprite), Named("Type", _type), Named("FillOrigin", _fillOrigin),
                      Named("FillAmount", _fillAmount), Named("PixelsPerUnitMultiplier", _pixelsPerUnitMultiplier),
                      Named("KeepAspect", _keepsAspect), Named("Opaque", _isOpaque), Named("OpaquePart", _opaquePart))
};

} // namespace kelmora
