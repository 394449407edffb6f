/*
 * Builds UI triangle lists and cuts them along straight lines. Vertices are appended first, then
 * joined by index, so a quad is four vertices followed by CloseQuad. Split and Clip both run a
 * Cutter over the mesh, which rebuilds the index list triangle by triangle and appends a vertex
 * wherever an edge crosses the line; Split keeps the pieces on both sides, Clip only those on the
 * side away from the normal.
 */
#include "engine/ui/ui_mesh.hpp"

#include <array>
#include <utility>

namespace kelmora {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    return {LerpUnclamped(from.Position, to.Position, t), LerpUnclamped(from.Uv, to.Uv, t),
            LerpUnclamped(from.Tint, to.Tint, t), LerpUnclamped(from.Edge, to.Edge, t)};
}

/// Cuts a mesh's triangles along a line. Vertices are only ever added, so one that is cut away merely goes unused.
class Cutter {
public:
    Cutter(UiMesh& mesh, Vec2 normal, float offset) : _mesh(mesh), _normal(normal), _offset(offset) {}

    void Cut(bool keepsFarSide) {
        // The old indices are moved out first, because KeepSide appends its triangles to the same
        // list.
        const std::vector<uint32_t> indices = std::exchange(_mesh.Indices, {});
        _mesh.Indices.reserve(indices.size());
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
            KeepSide(corners, 1);
            if (keepsFarSide) {
                KeepSide(corners, -1);
            }
        }
    }

private:
    float Distance(uint32_t index) const { return glm::dot(_mesh.Vertices[index].Position, _normal) - _offset; }

    // Walks round the triangle and collects the polygon on one side: side 1 keeps distances up to
    // 0, side -1 those from 0 up. Distances of -1, 1, 1 give a triangle for side 1 and four
    // points, hence two triangles, for side -1. Four is the most there can be, since a line
    // crosses at most two edges.
    void KeepSide(const std::array<uint32_t, 3>& corners, float side) {
        std::array<uint32_t, 4> kept{};
        size_t count = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const uint32_t from = corners[i];
            const uint32_t to = corners[(i + 1) % corners.size()];
            if (Distance(from) * side <= 0) {
                kept[count++] = from;
            }
            // Strictly below 0, so a corner on the line is kept as it is and adds no crossing.
            if (Distance(from) * Distance(to) < 0) {
                kept[count++] = AddCrossing(from, to);
            }
        }
        for (size_t i = 2; i < count; ++i) {
            _mesh.AddTriangle(kept[0], kept[i - 1], kept[i]);
        }
    }

    uint32_t AddCrossing(uint32_t from, uint32_t to) {
        // Always in one direction, so that the triangles on both sides of an edge agree on the point.
        if (Distance(from) > 0) {
            std::swap(from, to);
        }
        // The distances have opposite signs here, so the divisor is not 0. From -1 to 3, t is
        // 0.25.
        const float t = Distance(from) / (Distance(from) - Distance(to));
        _mesh.Vertices.push_back(Between(_mesh.Vertices[from], _mesh.Vertices[to], t));
        return static_cast<uint32_t>(_mesh.Vertices.size() - 1);
    }

    UiMesh& _mesh;
    Vec2 _normal;
    float _offset;
};

} // namespace

uint32_t UiMesh::AddVertex(Vec2 position, Color tint, Vec2 uv) {
    Vertices.push_back({position, uv, tint});
    return static_cast<uint32_t>(Vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Indices.push_back(a);
    Indices.push_back(b);
    Indices.push_back(c);
}

void UiMesh::CloseQuad() {
    // Needs at least four vertices, or the subtraction wraps round. With ten, the triangles are 6,
    // 7, 8 and 6, 8, 9.
    const auto first = static_cast<uint32_t>(Vertices.size() - 4);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, Color tint) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(area.Min + area.Size * corner, tint, uv.Min + uv.Size * corner);
    }
    CloseQuad();
}

void UiMesh::Split(Vec2 normal, float offset) {
    Cutter(*this, normal, offset).Cut(true);
}

void UiMesh::Clip(Vec2 normal, float offset) {
    Cutter(*this, normal, offset).Cut(false);
}

Rect UiMesh::Bounds() const {
    if (Indices.empty()) {
        return {};
    }
    Vec2 min = Vertices[Indices.front()].Position;
    Vec2 max = min;
    // Goes by the indices, since vertices that Clip cut away are still in the list and would widen
    // the box.
    for (const uint32_t index : Indices) {
        min = glm::min(min, Vertices[index].Position);
        max = glm::max(max, Vertices[index].Position);
    }
    return {min, max - min};
}

void UiMesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Picture = nullptr;
    Field.reset();
    Repeats = false;
    IsText = false;
    IsFineText = false;
    IsAdditive = false;
}

} // namespace kelmora
