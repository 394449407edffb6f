/*
 * Turns a row of world points into a flat strip of triangles that faces the camera and adds it to
 * the pass's batch. Lines hand over their stored positions, while trails sample their node's place
 * in each late update and draw the samples newest first, one strip per stroke. Both end in the
 * same step, which measures the length, adds four vertices per point and joins neighbouring
 * points.
 */
#include "engine/render/ribbon_renderer.hpp"

#include "engine/time/time.hpp"

namespace kelmora {
namespace {

/// Across the band: clear, solid, solid, clear. The outer steps are one pixel wide and smooth the edges.
constexpr uint32_t SECTION_VERTICES = 4;

} // namespace

void RibbonRenderer::DrawRibbon(DrawPass& pass, std::span<const Vec3> points) const {
    std::vector<float> distances(points.size());
    for (size_t i = 1; i < points.size(); ++i) {
        distances[i] = distances[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    // The length is a divisor below, so points that all coincide stop here too.
    if (points.empty() || distances.back() <= 0) {
        return;
    }

    std::vector<BatchVertex> vertices;
    for (size_t i = 0; i < points.size(); ++i) {
        // From the point before to the point after, which turns the band evenly at a bend; an end
        // point stands in for its missing neighbour.
        const Vec3 direction = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        AddCrossSection(*pass.Viewer, points[i], direction, distances[i] / distances.back(), vertices);
    }
    std::vector<uint32_t> indices;
    for (uint32_t next = SECTION_VERTICES; next < vertices.size(); ++next) {
        // A vertex that is not the first of its section closes a quad with the previous section: 5
        // gives the triangles 0, 1, 5 and 0, 5, 4.
        if (const uint32_t last = next - SECTION_VERTICES; next % SECTION_VERTICES > 0) {
            indices.insert(indices.end(), {last - 1, last, next, last - 1, next, next - 1});
        }
    }
    pass.Triangles.Add(Picture ? Picture->GetTexture().get() : nullptr, vertices, indices);
}

void RibbonRenderer::AddCrossSection(const Camera& camera, Vec3 point, Vec3 direction, float along,
                                     std::vector<BatchVertex>& vertices) const {
    const Vec3 forward = camera.GetNode().Forward();
    const Vec3 sight = point - camera.GetNode().Position();
    const Vec3 side = Normalized(glm::cross(camera.Orthographic ? forward : sight, direction));
    // The world size of one pixel at the point's depth.
    const float pixel = std::abs(camera.ViewSizeAt(glm::dot(sight, forward)).y) / camera.PixelRect().Size.y;

    const float width = Lerp(StartWidth, EndWidth, along);
    // With a one pixel fade on either side, the half-faded lines lie exactly the width apart. A
    // band thinner than a pixel has no core and pales instead: a quarter of a pixel gives a
    // quarter of the alpha.
    const float inner = std::max(width - pixel, 0.0f) / 2;
    const Color color = Lerp(StartColor, EndColor, along);
    Color32 tint = Color32::Premultiplied(color.WithAlpha(color.A * InverseLerp(0, pixel, width)));
    // Cleared only after the colour was multiplied by it, so transparency still dims what is
    // added.
    tint.A = Additive ? 0 : tint.A;

    const auto add = [&](float offset, float across, Color32 vertexTint) {
        vertices.push_back({point + side * offset, Picture ? Picture->Uv({along, across}) : Vec2(0), vertexTint});
    };
    add(-inner - pixel, 0, {0, 0, 0, 0});
    add(-inner, 0, tint);
    add(inner, 1, tint);
    add(inner + pixel, 1, {0, 0, 0, 0});
}

void LineRenderer::Draw(DrawPass& pass) {
    std::vector<Vec3> points;
    for (const Vec3& position : Positions) {
        points.push_back(UseWorldSpace ? position : GetNode().TransformPoint(position));
    }
    if (Loop && !points.empty()) {
        points.push_back(points.front());
    }
    DrawRibbon(pass, points);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Game();
    std::erase_if(_points, [&](const Point& point) { return now - point.Time > Seconds; });

    const Vec3 position = GetNode().Position();
    // After a pause the next point must not be joined to the old ones.
    const bool startsStroke = _points.empty() || !_wasEmitting;
    if (Emitting && (startsStroke || glm::distance(position, _points.back().Position) >= MinVertexDistance)) {
        _points.push_back({position, now, startsStroke});
    }
    _wasEmitting = Emitting;
}

void TrailRenderer::Draw(DrawPass& pass) {
    std::vector<Vec3> stroke;
    if (_wasEmitting && !_points.empty() && _points.back().Position != GetNode().Position()) {
        stroke.push_back(GetNode().Position());
    }
    // Newest first, so the start width and colour lie at the node. Each stroke is stretched over
    // its own length.
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        stroke.push_back(point->Position);
        if (point->StartsStroke) {
            DrawRibbon(pass, stroke);
            stroke.clear();
        }
    }
    // What is left is a stroke whose first point has already expired.
    DrawRibbon(pass, stroke);
}

} // namespace kelmora
