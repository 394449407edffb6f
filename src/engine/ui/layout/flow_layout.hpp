#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace kelmora {

/// Lines its children up along the start axis at their preferred sizes, and begins a new line when one is full.
class FlowLayout final : public LayoutGroup {
public:
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);

    SizeWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    struct Line {
        std::vector<RectTransform*> Members;
        Vec2 Size{0};
    };

    std::vector<Line> BreakIntoLines(float length) const;
    float Thickness(const std::vector<Line>& lines) const;

    Axis _startAxis = Axis::Horizontal;
    Vec2 _spacing{0};
    KELMORA_COMPONENT(FlowLayout, Named("StartAxis", _startAxis), Named("Spacing", _spacing))
};

} // namespace kelmora
