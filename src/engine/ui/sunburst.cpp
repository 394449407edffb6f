/*
 * Builds a fan of rays around the node's origin and turns it, clockwise at a positive speed, by
 * having the mesh rebuilt after every update. Each ray is one triangle with a soft quad along
 * either side.
 */
#include "engine/ui/sunburst.hpp"

#include "engine/time/time.hpp"

namespace kelmora {
namespace {

/// The width in units over which a ray's sides fade, which keeps them from looking jagged.
constexpr float FEATHER = 1.2f;
constexpr float TIP_ALPHA = 0.15f;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void Sunburst::BuildMesh(UiMesh& mesh) {
    const Rect& area = GetRect().LocalRect();
    const float reach = glm::length(glm::max(glm::abs(area.Min), glm::abs(area.Max())));
    const float step = 360.0f / std::max(_rayCount, 2);
    // A ray's far edge is straight and nearest to the origin at its middle, so the sides are made
    // longer until that middle is at `reach`. With 12 rays the step is 30 degrees and the factor 1
    // / cos(7.5). Counting at least two rays keeps the cosine above zero.
    const float length = reach / std::cos(glm::radians(step / 4));
    const Color tip = Color().WithAlpha(TIP_ALPHA);
    const Color clear = Color().WithAlpha(0);

    // Fades away from the ray, to the side that the sign of `outwards` gives, and returns the far
    // corner for the ray's triangle.
    const auto addSide = [&](float degrees, float outwards) {
        const Vec2 end = Heading(degrees) * length;
        const Vec2 feather = Heading(degrees + 90 * outwards) * FEATHER;
        mesh.AddVertex({0, 0});
        const uint32_t corner = mesh.AddVertex(end, tip);
        mesh.AddVertex(end + feather, clear);
        mesh.AddVertex(feather, clear);
        mesh.CloseQuad();
        return corner;
    };
    for (int ray = 0; ray < _rayCount; ++ray) {
        const uint32_t first = addSide(_angle + step * ray, -1);
        // Half a step on, so rays and gaps are equally wide.
        const uint32_t second = addSide(_angle + step * (ray + 0.5f), 1);
        mesh.AddTriangle(mesh.AddVertex({0, 0}), first, second);
    }
}

void Sunburst::Update() {
    _angle = Repeat(_angle - _degreesPerSecond * Time::Delta(), 360);
    SetMeshDirty();
}

} // namespace kelmora
