#pragma once

#include "engine/scene/node.hpp"

#include <span>

/// Paths of 3D points. Outlines lie in the horizontal plane.
namespace kelmora::ShapeHelper {

/// The origin for no points.
Vec3 GetCentroid(std::span<const Vec3> points);

/// A smooth closed outline of `pointCount` points around the path, at the height of its centroid, by falling angle.
/// Each point of the path pulls the outline to its own distance; a greater `roundness` spreads that pull wider.
std::vector<Vec3> GenerateBlobPath(std::span<const Vec3> path, int pointCount, float scale, float roundness);

/// A smooth line through the points, without any point that is nearer than `minDistance` to the one before.
std::vector<Vec3> SmoothCatmullRom(std::span<const Vec3> points, int subdivisions, float minDistance);
/// From `p1` at `t` = 0 to `p2` at 1.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

void ApplyOffset(std::vector<Vec3>& path, Vec3 offset);
/// About the world's origin.
void ApplyScale(std::vector<Vec3>& path, Vec3 scale);
/// Keeps X and Z.
std::vector<Vec2> ConvertPathToVector2(std::span<const Vec3> path);

/// Shows the path in the scene, in place of the one shown before.
void RenderDebugPath(std::span<const Vec3> path, bool isClosed);
Ref<Node> CreateSphere(Vec3 center, float radius);
Ref<Node> CreateLineCube(Vec3 start, Vec3 end, float thickness);

} // namespace kelmora::ShapeHelper
