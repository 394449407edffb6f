/*
 * Breaks the members into lines by their preferred sizes, then places them one axis at a time.
 * Measuring and arranging both go through `BreakIntoLines`, so they agree on the breaks as long as
 * the room along the start axis is the same. Along that axis each line is aligned by itself;
 * across it the lines are aligned as one block.
 */
#include "engine/ui/layout/flow_layout.hpp"

namespace kelmora {
namespace {

/// Keeps rounding from breaking a line that fits exactly.
constexpr float TOLERANCE = 0.01f;

Vec2 SizeOf(const RectTransform& member) {
    return {Layout::PreferredWidth(member.GetNode()), Layout::PreferredHeight(member.GetNode())};
}

} // namespace

void FlowLayout::SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
}

SizeWish FlowLayout::Measure(Axis axis) const {
    if (axis != _startAxis) {
        // The thickness depends on where lines break, and so on the room that the start axis has
        // at this moment.
        return WishFor(axis, Thickness(BreakIntoLines(Room(_startAxis))));
    }
    const std::vector<Line> unbroken = BreakIntoLines(std::numeric_limits<float>::max());
    // Wishes for everything on one line but states no minimum, since a shorter line can still
    // break.
    return {std::nullopt, WishFor(axis, unbroken.empty() ? 0 : unbroken.front().Size[IndexOf(axis)]).Preferred};
}

void FlowLayout::Arrange(Axis axis) {
    const std::vector<Line> lines = BreakIntoLines(Room(_startAxis));
    const int index = IndexOf(axis);
    const bool isAlong = axis == _startAxis;

    float lineStart = Lead(axis, Room(axis) - Thickness(lines));
    for (const Line& line : lines) {
        float start = Lead(axis, Room(axis) - line.Size[index]);
        for (RectTransform* member : line.Members) {
            const float size = SizeOf(*member)[index];
            // Across the lines, a member is aligned within its own line's thickness, which its
            // largest member sets.
            Place(*member, axis, isAlong ? start : lineStart + Lead(axis, line.Size[index] - size), size);
            start += size + _spacing[index];
        }
        lineStart += line.Size[index] + _spacing[index];
    }
}

std::vector<FlowLayout::Line> FlowLayout::BreakIntoLines(float length) const {
    const int along = IndexOf(_startAxis);
    const int across = IndexOf(Across(_startAxis));
    std::vector<Line> lines;
    for (RectTransform* member : Members()) {
        const Vec2 size = SizeOf(*member);
        // With length 100 and spacing 10, members of 40, 40 and 20 break after the second: 40 + 10
        // + 40 = 90 fits, 90 + 10 + 20 = 120 does not. A member longer than the length still gets
        // a line to itself.
        if (lines.empty() || lines.back().Size[along] + _spacing[along] + size[along] > length + TOLERANCE) {
            lines.push_back({{member}, size});
            continue;
        }
        Line& line = lines.back();
        line.Members.push_back(member);
        line.Size[along] += _spacing[along] + size[along];
        line.Size[across] = std::max(line.Size[across], size[across]);
    }
    return lines;
}

float FlowLayout::Thickness(const std::vector<Line>& lines) const {
    const int across = IndexOf(Across(_startAxis));
    // Starts one gap short because the loop adds a gap per line: 20 and 30 with spacing 5 give -5
    // + 25 + 35 = 55.
    float thickness = lines.empty() ? 0 : -_spacing[across];
    for (const Line& line : lines) {
        thickness += line.Size[across] + _spacing[across];
    }
    return thickness;
}

} // namespace kelmora
