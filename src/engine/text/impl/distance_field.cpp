/*
 * Samples the signed distance from a glyph's outline on a grid of bytes. The outline is framed
 * with room for the reach, scaled to texels and sorted into rows as a `Shape`. Its border segments
 * then lower a grid of squared distances one by one, while the winding number, summed along each
 * row from all segments, settles which side of the outline a texel is on. Magnitude and sign meet
 * only in the last loop of `DistanceField::Of`.
 */
#include "engine/text/impl/distance_field.hpp"

namespace kelmora {
namespace {

/// In texels. Longer segments are cut, so that the part of one that lies inside another contour can be dropped.
constexpr float LONGEST_SEGMENT = 3;
constexpr float PROBE_DISTANCE = 0.05f;
// In texels. `Add` drops anything shorter, so that neither `Border` nor `Approach` divides by a
// length of zero.
constexpr float SHORTEST_SEGMENT = 1e-4f;

struct Segment {
    Vec2 From;
    Vec2 To;
};

/// Which way a segment crosses a height, and where.
struct Crossing {
    float X;
    int Winding;
};

// An end exactly at `y` counts as below it, so a corner that the outline passes through is counted
// once, and at a lowest point the two crossings cancel out. Level segments never cross, which also
// keeps the division from zero. From (0, 0) to (4, 2), the height 0.5 is crossed at X = 1 with
// winding 1.
std::optional<Crossing> Cross(const Segment& segment, float y) {
    const auto& [from, to] = segment;
    if ((from.y <= y) == (to.y <= y)) {
        return std::nullopt;
    }
    return Crossing{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1};
}

/// The outline in texels, with its segments sorted into the rows that they touch.
class Shape {
public:
    Shape(const GlyphOutline& outline, float texelsPerEm, Vec2 corner, int height) : _rows(height) {
        for (const std::vector<Vec2>& contour : outline) {
            for (size_t i = 0; i < contour.size(); ++i) {
                Add({contour[i] * texelsPerEm - corner, contour[(i + 1) % contour.size()] * texelsPerEm - corner});
            }
        }
    }

    /// The segments, or parts of them, that have the outside on one side.
    std::vector<Segment> Border() const {
        std::vector<Segment> border;
        for (const auto& [from, to] : _segments) {
            const float length = glm::distance(from, to);
            // At right angles to the segment: from (0, 0) to (0, 3) it is (0.05, 0).
            const Vec2 probe = Vec2(to.y - from.y, from.x - to.x) * (PROBE_DISTANCE / length);
            // A length of 7 gives 3 pieces of 2.33 texels. Each is judged by its middle alone.
            const int pieces = static_cast<int>(std::ceil(length / LONGEST_SEGMENT));
            const Vec2 step = (to - from) / static_cast<float>(pieces);
            bool continues = false;
            for (int piece = 0; piece < pieces; ++piece) {
                const Vec2 start = from + step * static_cast<float>(piece);
                const bool isBorder = !Contains(start + step * 0.5f + probe) || !Contains(start + step * 0.5f - probe);
                // Neighbouring border pieces are joined again, which leaves fewer segments for
                // `Approach` to go through.
                if (isBorder && continues) {
                    border.back().To = start + step;
                } else if (isBorder) {
                    border.push_back({start, start + step});
                }
                continues = isBorder;
            }
        }
        return border;
    }

    /// How the winding number changes on the way to the middle of each texel of a row.
    std::vector<int> WindingSteps(int row, int width) const {
        // One more than the width, for crossings to the right of the last texel's middle.
        std::vector<int> steps(width + 1);
        for (const Segment& segment : _rows[row]) {
            if (const auto crossing = Cross(segment, row + 0.5f)) {
                // A crossing at 2.3 counts from texel 2 on, whose middle is at 2.5, and one at 2.7
                // from texel 3.
                steps[static_cast<int>(crossing->X + 0.5f)] += crossing->Winding;
            }
        }
        return steps;
    }

private:
    void Add(const Segment& segment) {
        if (glm::distance(segment.From, segment.To) < SHORTEST_SEGMENT) {
            return;
        }
        _segments.push_back(segment);
        const auto [low, high] = std::minmax(segment.From.y, segment.To.y);
        // A segment is copied into each row it touches, so that `Contains` and `WindingSteps` need
        // to look at a single row.
        for (int row = static_cast<int>(low); row <= static_cast<int>(high); ++row) {
            _rows[row].push_back(segment);
        }
    }

    // Sums the crossings to the left of the point. Any sum but zero is inside, so overlapping
    // contours of the same direction merge.
    bool Contains(Vec2 point) const {
        int winding = 0;
        for (const Segment& segment : _rows[static_cast<int>(point.y)]) {
            const auto crossing = Cross(segment, point.y);
            winding += crossing && crossing->X < point.x ? crossing->Winding : 0;
        }
        return winding != 0;
    }

    std::vector<Segment> _segments;
    std::vector<std::vector<Segment>> _rows;
};

/// Lowers the squared distances of the texels within reach. The inner loop is kept plain so that it is vectorised.
void Approach(const Segment& segment, int reach, Vec2i size, std::vector<float>& squares) {
    // Texels outside this box are farther away than the reach, which the squares hold from the
    // start.
    const Vec2i first = glm::max(Vec2i(glm::min(segment.From, segment.To)) - reach, Vec2i(0));
    const Vec2i end = glm::min(Vec2i(glm::max(segment.From, segment.To)) + reach + 1, size);
    const float runX = segment.To.x - segment.From.x;
    const float runY = segment.To.y - segment.From.y;
    const float inverseSquare = 1 / (runX * runX + runY * runY);
    const float startX = 0.5f - segment.From.x;
    for (int y = first.y; y < end.y; ++y) {
        const float dy = y + 0.5f - segment.From.y;
        float* row = &squares[y * size.x];
        for (int x = first.x; x < end.x; ++x) {
            const float dx = x + startX;
            const float along = (dx * runX + dy * runY) * inverseSquare;
            const float t = along < 0 ? 0 : along > 1 ? 1 : along;
            const float square = (dx - t * runX) * (dx - t * runX) + (dy - t * runY) * (dy - t * runY);
            row[x] = square < row[x] ? square : row[x];
        }
    }
}

// Needs a first contour with a point in it. With 48 texels to the em and a reach of 12, a glyph
// from 0.1 to 0.5 em starts at 4 - 12 = -8 and ends at 24 + 12 = 36, so it is 44 texels wide.
DistanceField FrameAround(const GlyphOutline& outline, const FieldDetail& detail) {
    Vec2 min = outline.front().front();
    Vec2 max = min;
    for (const std::vector<Vec2>& contour : outline) {
        for (const Vec2 point : contour) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    const Vec2i corner = Vec2i(glm::floor(min * detail.TexelsPerEm)) - detail.Reach;
    return {detail, corner, Vec2i(glm::ceil(max * detail.TexelsPerEm)) + detail.Reach - corner};
}

} // namespace

DistanceField DistanceField::Of(const GlyphOutline& outline, const FieldDetail& detail) {
    if (outline.empty()) {
        return {detail};
    }
    DistanceField field = FrameAround(outline, detail);
    const Vec2i size = field.Size;
    const int reach = detail.Reach;
    const Shape shape(outline, detail.TexelsPerEm, field.Corner, size.y);
    std::vector<float> squares(size.x * size.y, static_cast<float>(reach * reach));
    for (const Segment& segment : shape.Border()) {
        Approach(segment, reach, size, squares);
    }

    constexpr float middle = 127.5f;
    field.Texels.resize(squares.size());
    for (int y = 0; y < size.y; ++y) {
        const std::vector<int> steps = shape.WindingSteps(y, size.x);
        for (int x = 0, winding = 0; x < size.x; ++x) {
            winding += steps[x];
            // With a reach of 12, a texel 6 inside gets 127.5 + 63.75 + 0.5, cut to 191. No square
            // exceeds the reach's, so the result stays within 0 and 255.
            const float depth = std::sqrt(squares[y * size.x + x]) * (winding != 0 ? middle : -middle) / reach;
            field.Texels[y * size.x + x] = static_cast<uint8_t>(middle + depth + 0.5f);
        }
    }
    return field;
}

} // namespace kelmora
