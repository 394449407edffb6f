/*
 * Draws a texture, a part of it or repeats of it as one quad, and marks the mesh for rebuilding
 * when the texture or the shown part changes.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/time/time.hpp"

namespace kelmora {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (Assign(_texture, std::move(texture))) {
        SetMeshDirty();
    }
}

void RawImage::SetUvRect(const Rect& uvRect) {
    if (Assign(_uvRect, uvRect)) {
        SetMeshDirty();
    }
}

void RawImage::BuildMesh(UiMesh& mesh) {
    const Rect& area = GetRect().LocalRect();
    if (!_texture || area.Size.x <= 0 || area.Size.y <= 0) {
        return;
    }
    // A tile size overrides the shown size: 256 by 128 units with tiles of 64 give 4 by 2 repeats.
    const Rect uv{_uvRect.Min, _tileSize ? area.Size / *_tileSize : _uvRect.Size};
    mesh.Picture = _texture;
    const Vec2 texelsPerUnit = Vec2(_texture->Size()) * glm::abs(uv.Size) / area.Size;
    mesh.TexelsPerUnit = std::min(texelsPerUnit.x, texelsPerUnit.y);
    mesh.Repeats = std::min(uv.Min.x, uv.Min.y) < 0 || std::max(uv.Max().x, uv.Max().y) > 1;
    mesh.AddQuad(area, {{uv.Min.x, 1 - uv.Min.y}, {uv.Size.x, -uv.Size.y}});
}

void RawImage::Update() {
    if (_drift != Vec2(0)) {
        // Whole repeats look alike, so the fraction is enough and keeps the number small.
        SetUvRect({glm::fract(_uvRect.Min - _drift * Time::Delta()), _uvRect.Size});
    }
}

} // namespace kelmora
