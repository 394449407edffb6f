/*
 * Builds, reshapes and draws paths of 3D points. A blob outline takes, for each direction, a
 * weighted average of the path's distances from its centroid, while smoothing runs a spline
 * between each pair of neighbours. Spheres and line cubes come from one shared node builder. The
 * debug drawing hangs under a single named node, so that the next call can find it and take it
 * away.
 */
#include "frame/geometry/shape_helper.hpp"

#include "engine/math/spline.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"

#include <numbers>
#include <numeric>

namespace kelmora::ShapeHelper {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr auto DEBUG_PATH_NAME = "DebugPath";
constexpr float DEBUG_POINT_SIZE = 0.1f;
constexpr float DEBUG_LINE_THICKNESS = 0.05f;

// Averages the distances of all points from the centroid, weighted by how near each one's
// direction is to `theta`. A point right in that direction weighs 1, one a full sigma away about
// 0.37. The distance is measured in 3D, so a height difference lengthens it too.
float BlobRadius(std::span<const Vec3> path, Vec3 centroid, float theta, float sigmaDegrees) {
    float weightedRadii = 0;
    float weights = 0;
    for (const Vec3& point : path) {
        const float angle = Repeat(std::atan2(point.z - centroid.z, point.x - centroid.x), FULL_TURN);
        const float spread = DeltaAngle(glm::degrees(angle), glm::degrees(theta)) / sigmaDegrees;
        const float weight = std::exp(-spread * spread);
        weightedRadii += weight * glm::distance(centroid, point);
        weights += weight;
    }
    // The weights add up to zero for an empty path, or when every point is so many sigmas away
    // that its weight underflows. The outline then touches the centroid there.
    return weights > 0 ? weightedRadii / weights : 0;
}

Ref<Node> CreatePrimitive(Primitive shape, Vec3 position, Vec3 scale) {
    const Ref<Node> node = Node::Create(EnumName(shape));
    node->SetPosition(position);
    node->SetLocalScale(scale);
    node->Add<MeshRenderer>()->SetMesh(Mesh::Of(shape));
    return node;
}

} // namespace

Vec3 GetCentroid(std::span<const Vec3> points) {
    const Vec3 sum = std::accumulate(points.begin(), points.end(), Vec3(0));
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

std::vector<Vec3> GenerateBlobPath(std::span<const Vec3> path, int pointCount, float scale, float roundness) {
    const Vec3 centroid = GetCentroid(path);
    // The mean gap between points in degrees, times the roundness: 8 points at roundness 1 give
    // 45.
    const float sigmaDegrees = 360.0f / static_cast<float>(path.size()) * roundness;
    std::vector<Vec3> outline;
    // Counting down gives the falling angle: 4 points lie at 270, 180, 90 and 0 degrees.
    for (int i = pointCount - 1; i >= 0; --i) {
        const float theta = FULL_TURN * i / pointCount;
        const float radius = BlobRadius(path, centroid, theta, sigmaDegrees);
        outline.push_back(centroid + Vec3(std::cos(theta), 0, std::sin(theta)) * radius * scale);
    }
    return outline;
}

std::vector<Vec3> SmoothCatmullRom(std::span<const Vec3> points, int subdivisions, float minDistance) {
    // Without a segment or a step there is nothing to interpolate, so the points are copied,
    // whatever their distances.
    if (points.size() < 2 || subdivisions < 1) {
        return {points.begin(), points.end()};
    }
    std::vector<Vec3> smoothed;
    const auto isFarEnough = [&](Vec3 step) { return glm::dot(step, step) >= minDistance * minDistance; };
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        // The first and last segments have no neighbour beyond them, so their own end point stands
        // in for it.
        const Vec3 before = points[k == 0 ? 0 : k - 1];
        const Vec3 after = points[std::min(k + 2, points.size() - 1)];
        // Both ends are included, so an inner point comes up at the end of one segment and again
        // at the start of the next. A `minDistance` above zero drops the repeat.
        for (int j = 0; j <= subdivisions; ++j) {
            const Vec3 point =
                CatmullRom(before, points[k], points[k + 1], after, static_cast<float>(j) / subdivisions);
            if (smoothed.empty() || isFarEnough(point - smoothed.back())) {
                smoothed.push_back(point);
            }
        }
    }
    return smoothed;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CatmullRomPoint(p0, p1, p2, p3, t);
}

void ApplyOffset(std::vector<Vec3>& path, Vec3 offset) {
    for (Vec3& point : path) {
        point += offset;
    }
}

void ApplyScale(std::vector<Vec3>& path, Vec3 scale) {
    for (Vec3& point : path) {
        point *= scale;
    }
}

std::vector<Vec2> ConvertPathToVector2(std::span<const Vec3> path) {
    std::vector<Vec2> flat;
    for (const Vec3& point : path) {
        flat.emplace_back(point.x, point.z);
    }
    return flat;
}

void RenderDebugPath(std::span<const Vec3> path, bool isClosed) {
    if (const Ref<Node> previous = Scenes::Find(DEBUG_PATH_NAME)) {
        // Out of sight of a search at once, as it is only destroyed at the end of the frame.
        previous->SetActive(false);
        previous->Destroy();
    }
    const Ref<Node> drawing = Node::Create(DEBUG_PATH_NAME);
    // Adding 1 on the left, rather than subtracting it from the unsigned size, keeps an empty open
    // path from wrapping round to a huge count.
    for (size_t i = 0; i + (isClosed ? 0 : 1) < path.size(); ++i) {
        CreatePrimitive(Primitive::Sphere, path[i], Vec3(DEBUG_POINT_SIZE))->SetParent(drawing);
        CreateLineCube(path[i], path[(i + 1) % path.size()], DEBUG_LINE_THICKNESS)->SetParent(drawing);
    }
}

Ref<Node> CreateSphere(Vec3 center, float radius) {
    return CreatePrimitive(Primitive::Sphere, center, Vec3(2 * radius));
}

Ref<Node> CreateLineCube(Vec3 start, Vec3 end, float thickness) {
    // The length goes on Z, the axis that the rotation below turns from start to end.
    const Vec3 size(thickness, thickness, glm::distance(start, end));
    const Ref<Node> cube = CreatePrimitive(Primitive::Cube, (start + end) * 0.5f, size);
    cube->SetRotation(LookRotation(end - start));
    return cube;
}

} // namespace kelmora::ShapeHelper
