/*
 * Narrows a graphic's mesh mask by mask, from the innermost outwards, until the masks end or
 * nothing is left. Each mask works on the bounds that the one before it left, in the graphic's own
 * space. The mesh is the graphic's own until the first cut copies it into the scratch mesh, so an
 * uncut graphic costs no copy.
 */
#include "engine/ui/impl/mask_cutter.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"

namespace kelmora {
namespace {

/// What is left standing around a rounded mask, in units, for the shader to smooth its edge in.
constexpr float SMOOTHING_MARGIN = 1;

/// From a node's plane to the mask's, around the mask's middle; none for a mask that is scaled to nothing.
std::optional<glm::mat3x2> IntoMask(const Node& node, const Mask& mask) {
    const Mat4& from = node.WorldMatrix();
    const Mat4& to = mask.GetNode().WorldMatrix();
    const glm::dmat2x3 axes{glm::dvec3(to[0]), glm::dvec3(to[1])};
    const glm::dmat2 products = glm::transpose(axes) * axes;
    if (!std::isnormal(glm::determinant(products))) {
        return std::nullopt;
    }
    const glm::dmat3 plane{glm::dvec3(from[0]), glm::dvec3(from[1]), glm::dvec3(from[3] - to[3])};
    // Least squares drop a world point onto the mask's plane and measure it in the mask's units:
    // with an x axis scaled by 2, a point 6 to the right gives 2 * 6 / 4 = 3.
    glm::mat3x2 matrix(glm::inverse(products) * glm::transpose(axes) * plane);
    matrix[2] -= mask.GetRect().LocalRect().Center();
    return matrix;
}

} // namespace

MaskCutter::Result MaskCutter::Cut(const DisplayItem& item) {
    Result result{&item.Drawn->CurrentMesh(), item.Drawn->MeshBounds()};
    for (const ClipChain* clip = item.Clip; clip && result.Mesh; clip = clip->Outer) {
        CutTo(*clip->Innermost, *item.Owner, result);
    }
    return result;
}

void MaskCutter::CutTo(const Mask& mask, const Node& owner, Result& result) {
    const Vec2 half = mask.GetRect().Size() / 2.0f;
    const std::optional<glm::mat3x2> toMask = IntoMask(owner, mask);
    if (!toMask || half.x <= 0 || half.y <= 0) {
        result.Mesh = nullptr;
        return;
    }
    const Vec2 center = *toMask * Vec3(result.Bounds.Center(), 1);
    const Vec2 extents =
        (glm::abs((*toMask)[0]) * result.Bounds.Size.x + glm::abs((*toMask)[1]) * result.Bounds.Size.y) / 2.0f;
    if (glm::any(glm::greaterThanEqual(glm::abs(center) - extents, half))) {
        result.Mesh = nullptr;
        return;
    }

    const float radius = std::min({mask.Radius, half.x, half.y});
    const bool touchesCorner = radius > 0 && glm::all(glm::greaterThan(glm::abs(center) + extents, half - radius));
    // A result has room for one rounding, which the innermost mask with a touched corner takes;
    // masks further out are cut straight.
    const bool rounds = touchesCorner && !result.Corners;
    if (rounds) {
        result.Corners = {*toMask / radius, half / radius - 1.0f};
    }
    for (const int axis : {0, 1}) {
        const float limit = half[axis] + (rounds ? SMOOTHING_MARGIN : 0);
        for (const float side : {-1.0f, 1.0f}) {
            if (side * center[axis] + extents[axis] > limit) {
                _scratch = *std::exchange(result.Mesh, &_scratch);
                // The edge is moved into the graphic's space, so that its vertices need not be
                // brought into the mask's.
                _scratch.Clip(side * Vec2((*toMask)[0][axis], (*toMask)[1][axis]), limit - side * (*toMask)[2][axis]);
                result.Bounds = _scratch.Bounds();
            }
        }
    }
}

} // namespace kelmora
