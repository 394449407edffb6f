#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace kelmora {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
BOOST_DESCRIBE_ENUM(GridCorner, TopLeft, TopRight, BottomLeft, BottomRight)

/// Gives its children one size, and fills row after row with them from a corner.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    /// 0 means as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns);
    void SetStartCorner(GridCorner corner);

    SizeWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows in use.
    Vec2i Shape(int memberCount) const;
    Vec2 Extent(Vec2i shape) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
    GridCorner _startCorner = GridCorner::TopLeft;
    KELMORA_COMPONENT(GridLayout, Named("CellSize", _cellSize), Named("Spacing", _spacing), Named("Columns", _columns),
                      Named("StartCorner", _startCorner))
};

} // namespace kelmora
