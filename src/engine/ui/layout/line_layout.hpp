#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace kelmora {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    /// Each keeps the size that it has.
    Own,
    /// Each gets what it wishes for, as far as there is room; one without a wish keeps its size.
    Preferred,
    /// As `Preferred`, and all share the spare room.
    Fill,
};
BOOST_DESCRIBE_ENUM(ChildSize, Own, Preferred, Fill)

/// What rows and columns share.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    SizeWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    struct Demand {
        float Min = 0;
        float Preferred = 0;
        float Flexible = 0;
    };

    Demand DemandOf(const RectTransform& child, Axis axis) const;
    Demand Total(const std::vector<RectTransform*>& members, Axis axis) const;
    void ArrangeAlong(std::vector<RectTransform*> members) const;
    void ArrangeAcross(const std::vector<RectTransform*>& members) const;

    Axis _direction;
    float _spacing = 0;
    ChildSize _childWidth = ChildSize::Own;
    ChildSize _childHeight = ChildSize::Own;
    bool _isReversed = false;
    KELMORA_COMPONENT(LineLayout, Named("Spacing", _spacing), Named("ChildWidth", _childWidth),
                      Named("ChildHeight", _childHeight), Named("Reverse", _isReversed))
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}

    KELMORA_COMPONENT(RowLayout)
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}

    KELMORA_COMPONENT(ColumnLayout)
};

} // namespace kelmora
