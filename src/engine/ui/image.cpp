/*
 * Turns a sprite, or a plain colour without one, into a mesh over the node's rectangle. Building
 * finds the drawn rectangle, lays tiles or a grid of up to nine cells in it, and last cuts away
 * what a partly filled image hides. Rectangle, borders and density are worked out afresh from the
 * node's present size, so the setters need only mark the mesh dirty. The density, slice and tile
 * steps read the sprite unchecked, and are reached only when there is one.
 */
#include "engine/ui/image.hpp"

namespace kelmora {
namespace {

constexpr float SMALLEST_MULTIPLIER = 0.01f;
constexpr float MAX_TILES_A_SIDE = 64;

Rect UvRect(const Sprite& sprite, Vec2 from, Vec2 to) {
    return {sprite.Uv(from), sprite.Uv(to) - sprite.Uv(from)};
}

/// The factor, at most 1, at which borders of that total width fit a length.
float Squeeze(float borders, float length) {
    return borders > length ? length / borders : 1;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (Assign(_sprite, std::move(sprite))) {
        SetMeshDirty();
    }
}

ImageType Image::Type() const {
    return _type.value_or(_sprite && _sprite->Border() != Vec4(0) ? ImageType::Sliced : ImageType::Simple);
}

void Image::SetType(ImageType type) {
    _type = type;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN, which a share such as 0 / 0 gives, counts as empty.
    if (Assign(_fillAmount, std::isnan(amount) ? 0 : Clamp01(amount))) {
        SetMeshDirty();
    }
}

void Image::SetKeepAspect(bool keepAspect) {
    _keepsAspect = keepAspect;
    SetMeshDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Sizes are divided by the multiplier, so zero and negative values are raised to the smallest.
    _pixelsPerUnitMultiplier = std::max(multiplier, SMALLEST_MULTIPLIER);
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRect().SetSize(_sprite->Size());
    }
}

void Image::BuildMesh(UiMesh& mesh) {
    const Rect area = DrawnRect();
    if (area.Size.x <= 0 || area.Size.y <= 0) {
        return;
    }
    if (!_sprite) {
        mesh.AddQuad(area);
    } else {
        mesh.Picture = _sprite->GetTexture();
        mesh.Field = _sprite->Field();
        mesh.TexelsPerUnit = DrawnDensity();
        // A simple picture has no drawn border, so slicing makes a single quad of it; a filled one
        // is sliced here and cut afterwards.
        Type() == ImageType::Tiled ? AddTiles(mesh) : AddSlices(mesh);
    }
    if (Type() == ImageType::Filled && _fillAmount < 1) {
        CutToFill(mesh);
    }
}

std::optional<Rect> Image::OpaqueRect() const {
    if (Type() == ImageType::Filled && _fillAmount < 1) {
        return std::nullopt;
    }
    // A given part goes before the promise for the whole sprite. Starting at 0.1 with a size of
    // 0.8, it covers 20 to 180 of a picture drawn from 0 to 200.
    if (_opaquePart) {
        const Rect drawn = DrawnRect();
        return Rect{drawn.Min + _opaquePart->Min * drawn.Size, _opaquePart->Size * drawn.Size};
    }
    if (_sprite && !_isOpaque) {
        return std::nullopt;
    }
    // A rounded corner cuts less than a third of its radius into the diagonal.
    const Insets border = DrawnBorder();
    return Insets{border.Left / 3, border.Top / 3, border.Right / 3, border.Bottom / 3}.Shrink(DrawnRect());
}

Rect Image::DrawnRect() const {
    const Rect& area = GetRect().LocalRect();
    if (!_keepsAspect || !_sprite || Type() == ImageType::Sliced || Type() == ImageType::Tiled) {
        return area;
    }
    // The smaller scale fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle has scales 2
    // and 4, and is drawn 200 by 100 in the middle.
    const Vec2 scales = area.Size / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(scales.x, scales.y);
    return {area.Center() - size / 2.0f, size};
}

// Corners stay round: where they don't fit they shrink both ways, and the ends of a bar follow its thickness.
Insets Image::DrawnBorder() const {
    if (!_sprite || Type() == ImageType::Simple || Type() == ImageType::Tiled) {
        return {};
    }
    const Vec4 border = _sprite->Border() / (_sprite->Scale() * _pixelsPerUnitMultiplier);
    const Vec2 sums(border.x + border.z, border.y + border.w);
    const Vec2 size = DrawnRect().Size;
    // With borders on one axis only, the ends scale with the other: a bar whose sprite is 20 units
    // high, drawn 40 high, doubles them. With borders on both axes they start at their own size.
    float scale = sums.y == 0 ? size.y / TileSize().y : sums.x == 0 ? size.x / TileSize().x : 1;
    // The tighter axis decides for both: borders of 60 in a length of 40 shrink everything to two
    // thirds.
    scale *= std::min(Squeeze(sums.x * scale, size.x), Squeeze(sums.y * scale, size.y));
    return {border.x * scale, border.y * scale, border.z * scale, border.w * scale};
}

// A sliced picture is stretched between its borders, which is what slicing is for: its borders count.
float Image::DrawnDensity() const {
    const float ownDensity = _sprite->Scale() * _pixelsPerUnitMultiplier;
    if (Type() == ImageType::Tiled) {
        return ownDensity;
    }
    // A filled image is sliced too.
    if (Type() != ImageType::Simple && _sprite->Border() != Vec4(0)) {
        const Insets drawn = DrawnBorder();
        // How many times its own size each border is drawn. A side without a border gives 0 / 0
        // here, which is why the loop passes over it. The most stretched side has the fewest
        // texels to a unit: at a density of 2, a 10 pixel border drawn 10 units wide is stretched
        // twice, which leaves 1.
        const Vec4 stretch = Vec4(drawn.Left, drawn.Top, drawn.Right, drawn.Bottom) * ownDensity / _sprite->Border();
        float most = 0;
        for (int side = 0; side < 4; ++side) {
            most = _sprite->Border()[side] > 0 ? std::max(most, stretch[side]) : most;
        }
        return most > 0 ? ownDensity / most : ownDensity;
    }
    const Vec2 densities = _sprite->PixelSize() / DrawnRect().Size;
    return std::min(densities.x, densities.y);
}

void Image::AddSlices(UiMesh& mesh) const {
    const Rect area = DrawnRect();
    const Insets border = DrawnBorder();
    const Rect middle = border.Shrink(area);
    // Without a drawn border the shares must be zero too, even if the sprite has borders: the
    // outer cells are then empty, and the middle one has to show the whole picture.
    const Vec4 shares =
        border == Insets() ? Vec4(0) : _sprite->Border() / Vec4(_sprite->PixelSize(), _sprite->PixelSize());
    const std::array lines{area.Min, middle.Min, middle.Max(), area.Max()};
    // Texture shares run up from the bottom, so the bottom border comes first and the top one is
    // taken from 1.
    const std::array uvLines{Vec2(0), Vec2(shares.x, shares.w), 1.0f - Vec2(shares.z, shares.y), Vec2(1)};

    for (const int y : {0, 1, 2, 3}) {
        for (const int x : {0, 1, 2, 3}) {
            const uint32_t corner =
                mesh.AddVertex({lines[x].x, lines[y].y}, {}, _sprite->Uv({uvLines[x].x, uvLines[y].y}));
            // Each vertex closes the cell to its lower left. Cells without width or height, as
            // where a side has no border, get no triangles.
            if (x > 0 && y > 0 && lines[x].x > lines[x - 1].x && lines[y].y > lines[y - 1].y) {
                // A row has four vertices, so the one straight below was added four earlier.
                const uint32_t below = corner - lines.size();
                mesh.AddTriangle(below - 1, corner - 1, corner);
                mesh.AddTriangle(below - 1, corner, below);
            }
        }
    }
}

void Image::AddTiles(UiMesh& mesh) const {
    const Rect area = DrawnRect();
    // A sprite that is its whole texture can repeat within one quad, by coordinates beyond 1. One
    // that is only a part would run into what lies beside it, so it takes a quad for each tile.
    if (_sprite->PixelSize() == Vec2(_sprite->GetTexture()->Size())) {
        mesh.Repeats = true;
        mesh.AddQuad(area, UvRect(*_sprite, Vec2(0), area.Size / TileSize()));
        return;
    }
    // Tiles grow rather than pass the limit for a side: 1000 units of 10 unit tiles are drawn with
    // tiles of 15.625.
    const Vec2 tile = glm::max(TileSize(), area.Size / MAX_TILES_A_SIDE);
    const Vec2 counts = area.Size / tile;
    for (int y = 0; y < counts.y; ++y) {
        for (int x = 0; x < counts.x; ++x) {
            // The last tile is cut together with its picture: 2.5 tiles give shares of 1, 1 and
            // 0.5.
            const Vec2 share = glm::min(counts - Vec2(x, y), Vec2(1));
            mesh.AddQuad({area.Min + tile * Vec2(x, y), tile * share}, UvRect(*_sprite, Vec2(0), share));
        }
    }
}

void Image::CutToFill(UiMesh& mesh) const {
    const Rect area = DrawnRect();
    const Vec2 fromMin = area.Min + area.Size * _fillAmount;
    const Vec2 fromMax = area.Max() - area.Size * _fillAmount;
    switch (_fillOrigin) {
    case FillOrigin::Left: mesh.Clip({1, 0}, fromMin.x); break;
    case FillOrigin::Bottom: mesh.Clip({0, 1}, fromMin.y); break;
    // A clip keeps what lies up to its limit along the normal, so from the right or top both are
    // negated: a quarter of 0 to 200 from the right keeps x from 150.
    case FillOrigin::Right: mesh.Clip({-1, 0}, -fromMax.x); break;
    case FillOrigin::Top: mesh.Clip({0, -1}, -fromMax.y); break;
    default: CutToSector(mesh);
    }
}

// The hand sweeps the first half of the face, and then the second.
void Image::CutToSector(UiMesh& mesh) const {
    const Vec2 center = DrawnRect().Center();
    const auto clip = [center](UiMesh& part, Vec2 normal) { part.Clip(normal, glm::dot(center, normal)); };
    const float side = _fillOrigin == FillOrigin::Clockwise ? 1 : -1;
    const float angle = glm::radians(360 * _fillAmount);
    // The way the hand moves, at a right angle to it; clipping along it keeps what the hand has
    // passed. Clockwise at a quarter it is (0, -1), which leaves the upper right.
    const Vec2 aheadOfHand(side * std::cos(angle), -std::sin(angle));

    // Copied before the first clip removes that half. More than half a turn is not convex, so no
    // run of straight clips on one mesh could leave it.
    UiMesh secondHalf = mesh;
    clip(mesh, {-side, 0});
    if (_fillAmount <= 0.5f) {
        clip(mesh, aheadOfHand);
        return;
    }
    clip(secondHalf, {side, 0});
    clip(secondHalf, aheadOfHand);
    for (const uint32_t index : secondHalf.Indices) {
        // The index is pushed before its vertex, while the count is still that vertex's number.
        mesh.Indices.push_back(mesh.Vertices.size());
        mesh.Vertices.push_back(secondHalf.Vertices[index]);
    }
}

} // namespace kelmora
