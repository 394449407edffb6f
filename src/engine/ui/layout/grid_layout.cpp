/*
 * Works out a column and row count from the members and the room, then turns each member's index
 * into a cell. The row count depends on the width, so the width has to be set before heights are
 * measured or arranged.
 */
#include "engine/ui/layout/grid_layout.hpp"

namespace kelmora {
namespace {

/// Keeps rounding from dropping a column that fits exactly.
constexpr float TOLERANCE = 0.01f;

} // namespace

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    SetDirty();
}

void GridLayout::SetStartCorner(GridCorner corner) {
    _startCorner = corner;
    SetDirty();
}

SizeWish GridLayout::Measure(Axis axis) const {
    SizeWish wish = WishFor(axis, Extent(Shape(static_cast<int>(Members().size())))[IndexOf(axis)]);
    if (axis == Axis::Horizontal && _columns <= 0) {
        // With a free column count the grid can narrow down to a single column, so only one cell
        // is the minimum.
        wish.Min = WishFor(axis, _cellSize.x).Min;
    }
    return wish;
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2i shape = Shape(count);
    const int index = IndexOf(axis);
    const GridCorner flipping = axis == Axis::Horizontal ? GridCorner::TopRight : GridCorner::BottomLeft;
    // `TopRight` mirrors only the columns, `BottomLeft` only the rows, and `BottomRight` both.
    // With three columns mirrored, step 0 lands in cell 2, so a partly filled last row leaves its
    // gap on the left.
    const bool isFlipped = _startCorner == flipping || _startCorner == GridCorner::BottomRight;
    const float lead = Lead(axis, Room(axis) - Extent(shape)[index]);

    for (int i = 0; i < count; ++i) {
        const int step = Vec2i(i % shape.x, i / shape.x)[index];
        const int cell = isFlipped ? shape[index] - 1 - step : step;
        Place(*members[i], axis, lead + cell * (_cellSize + _spacing)[index], _cellSize[index]);
    }
}

Vec2i GridLayout::Shape(int memberCount) const {
    // The last column needs no gap after it, so one is added to the room: (320 + 10) / (100 + 10)
    // gives 3 columns.
    const int fitting = TruncateToInt((Room(Axis::Horizontal) + _spacing.x + TOLERANCE) / (_cellSize.x + _spacing.x));
    const int columns = std::max(1, std::min(_columns > 0 ? _columns : fitting, memberCount));
    // Rounds up: 7 members in 3 columns take 3 rows. Without members it is 1 column and 0 rows,
    // which keeps the divisions by the column count valid.
    return {columns, (memberCount + columns - 1) / columns};
}

Vec2 GridLayout::Extent(Vec2i shape) const {
    return glm::max(Vec2(shape) * (_cellSize + _spacing) - _spacing, Vec2(0));
}

} // namespace kelmora
