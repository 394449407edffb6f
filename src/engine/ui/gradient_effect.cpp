/*
 * Tints a finished mesh by the gradient's colour at each vertex. Between vertices colours can only
 * blend evenly, so the mesh is first cut where the gradient bends. The lookup is a binary search
 * and needs sorted keys, so setting and loading both go through the method that sorts them. A
 * change only marks the node's graphics dirty, and they apply the gradient when they next rebuild.
 */
#include "engine/ui/gradient_effect.hpp"

namespace kelmora {
namespace {

/// A radial gradient is worked out at the points of a grid of this many cells each way.
constexpr int RADIAL_CELLS = 8;

Vec2 Heading(GradientDirection direction) {
    switch (direction) {
    case GradientDirection::Up: return {0, 1};
    case GradientDirection::Right: return {1, 0};
    case GradientDirection::Left: return {-1, 0};
    default: return {0, -1};
    }
}

} // namespace

void GradientEffect::SetKeys(std::vector<GradientStop> keys) {
    _keys = std::move(keys);
    // Stable, so that two keys at one place keep their order and make a hard edge.
    std::ranges::stable_sort(_keys, {}, &GradientStop::At);
    Refresh();
}

bool GradientEffect::IsOpaque() const {
    return std::ranges::all_of(_keys, [](const GradientStop& key) { return key.Tint.A >= 1; });
}

void GradientEffect::Apply(UiMesh& mesh) const {
    const Rect& area = GetRect().LocalRect();
    if (_keys.empty() || area.Size.x <= 0 || area.Size.y <= 0) {
        return;
    }
    _direction == GradientDirection::Radial ? ApplyRadial(mesh, area) : ApplyLinear(mesh, area);
}

void GradientEffect::OnLoaded() {
    // Counting at least 2 avoids a division by zero for a lone colour; three colours land at 0,
    // 0.5 and 1.
    const float step = 1.0f / (std::max<size_t>(_evenColors.size(), 2) - 1);
    for (size_t i = 0; i < _evenColors.size(); ++i) {
        _keys.push_back({step * i, _evenColors[i]});
    }
    SetKeys(_keys);
}

void GradientEffect::Refresh() const {
    for (const Ref<Graphic>& graphic : GetNode().GetAll<Graphic>()) {
        graphic->SetMeshDirty();
    }
}

Color GradientEffect::Evaluate(float at) const {
    // The first key strictly beyond the place, so the two keys blended below never share a place,
    // and their distance is above zero.
    const auto next = std::ranges::upper_bound(_keys, at, {}, &GradientStop::At);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? _keys.front().Tint : _keys.back().Tint;
    }
    const GradientStop& previous = *std::prev(next);
    return Lerp(previous.Tint, next->Tint, InverseLerp(previous.At, next->At, at));
}

void GradientEffect::ApplyLinear(UiMesh& mesh, const Rect& area) const {
    const Vec2 heading = Heading(_direction);
    const float length = std::abs(glm::dot(area.Size, heading));
    // Measured along the heading: going down a rectangle from y 0 to 100, the start is -100, so y
    // 100 gives 0 and y 0 gives 1.
    const float start = glm::dot(area.Center(), heading) - length / 2;
    for (const GradientStop& key : _keys) {
        if (key.At > 0 && key.At < 1) {
            mesh.Split(heading, start + length * key.At);
        }
    }
    for (UiVertex& vertex : mesh.Vertices) {
        vertex.Tint = vertex.Tint * Evaluate((glm::dot(vertex.Position, heading) - start) / length);
    }
}

void GradientEffect::ApplyRadial(UiMesh& mesh, const Rect& area) const {
    for (int line = 1; line < RADIAL_CELLS; ++line) {
        const Vec2 crossing = area.Min + area.Size * (static_cast<float>(line) / RADIAL_CELLS);
        mesh.Split({1, 0}, crossing.x);
        mesh.Split({0, 1}, crossing.y);
    }
    const Vec2 center = area.Min + area.Size * _center;
    // The larger share each way reaches the farthest corner: a centre at (0.25, 0.5) takes 0.75 of
    // the width and 0.5 of the height.
    const float radius = glm::length(area.Size * glm::max(_center, 1.0f - _center));
    for (UiVertex& vertex : mesh.Vertices) {
        vertex.Tint = vertex.Tint * Evaluate(glm::distance(vertex.Position, center) / radius);
    }
}

} // namespace kelmora
