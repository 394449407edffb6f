/*
 * Builds each pair of neighbouring points into a quad of its own, so fewer than two points draw
 * nothing.
 */
#include "engine/ui/canvas_line_renderer.hpp"

namespace kelmora {

void CanvasLineRenderer::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    SetMeshDirty();
}

void CanvasLineRenderer::BuildMesh(UiMesh& mesh) {
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = _points[i];
        const Vec2 direction = Normalized(to - from);
        const Vec2 side = Vec2(-direction.y, direction.x) * _thickness / 2.0f;
        for (const Vec2 corner : {from - side, from + side, to + side, to - side}) {
            mesh.AddVertex(corner);
        }
        mesh.CloseQuad();
    }
}

} // namespace kelmora
