/*
 * Lays members out in one row or column. Each child's wish becomes a minimum, a preferred size and
 * a flexible weight; their totals decide how far children shrink or grow along the line. Across
 * it, each child is sized and aligned on its own.
 */
#include "engine/ui/layout/line_layout.hpp"

namespace kelmora {

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

SizeWish LineLayout::Measure(Axis axis) const {
    const Demand total = Total(Members(), axis);
    const float padding = Padding().Sum()[IndexOf(axis)];
    return {total.Min + padding, total.Preferred + padding};
}

void LineLayout::Arrange(Axis axis) {
    axis == _direction ? ArrangeAlong(Members()) : ArrangeAcross(Members());
}

LineLayout::Demand LineLayout::DemandOf(const RectTransform& child, Axis axis) const {
    const ChildSize sizing = axis == Axis::Horizontal ? _childWidth : _childHeight;
    const SizeWish wish = sizing == ChildSize::Own ? SizeWish() : Layout::Measure(child.GetNode(), axis);
    // A child set to `Fill` has weight 1 unless its wish names another.
    const float flexible = wish.Flexible.value_or(sizing == ChildSize::Fill ? 1 : 0);
    // With neither a preferred size nor a weight, the child keeps the size it has, raised to its
    // minimum, and can't shrink.
    if (!wish.Preferred && flexible <= 0) {
        const float size = std::max(OwnSize(child, axis), wish.Min.value_or(0));
        return {size, size, 0};
    }
    const float min = wish.Min.value_or(0);
    return {min, std::max(min, wish.Preferred.value_or(0)), flexible};
}

LineLayout::Demand LineLayout::Total(const std::vector<RectTransform*>& members, Axis axis) const {
    // Gaps are part of both totals because they never shrink: three members with spacing 10 start
    // at 20.
    const float gaps = axis == _direction && !members.empty() ? _spacing * (members.size() - 1) : 0;
    Demand total{gaps, gaps, 0};
    for (const RectTransform* member : members) {
        const Demand demand = DemandOf(*member, axis);
        if (axis == _direction) {
            total = {total.Min + demand.Min, total.Preferred + demand.Preferred, total.Flexible + demand.Flexible};
        } else {
            total = {std::max(total.Min, demand.Min), std::max(total.Preferred, demand.Preferred), 0};
        }
    }
    return total;
}

// Takes the list by value, so reversing it leaves the caller's alone.
void LineLayout::ArrangeAlong(std::vector<RectTransform*> members) const {
    if (_isReversed) {
        std::ranges::reverse(members);
    }
    const Demand total = Total(members, _direction);
    const float room = Room(_direction);
    const float spare = room - total.Preferred;
    // Short room shrinks all members by the same fraction. Minimums 50 and 30, preferred sizes 100
    // and 60 and a gap of 10 total 90 and 170; a room of 130 grants (130 - 90) / 80 = 0.5, so they
    // get 75 and 45.
    const float granted = spare >= 0 ? 1 : InverseLerp(total.Min, total.Preferred, room);
    // Spare room is split by weight: 30 over weights 1 and 2 adds 10 and 20.
    const float sharePerWeight = spare > 0 && total.Flexible > 0 ? spare / total.Flexible : 0;
    const float used = Lerp(total.Min, total.Preferred, granted) + sharePerWeight * total.Flexible;

    // Once flexible members have taken the spare room, `used` equals `room` and the alignment has
    // nothing to shift.
    float start = Lead(_direction, room - used);
    for (RectTransform* member : members) {
        const Demand demand = DemandOf(*member, _direction);
        const float size = std::lerp(demand.Min, demand.Preferred, granted) + sharePerWeight * demand.Flexible;
        Place(*member, _direction, start, size);
        start += size + _spacing;
    }
}

void LineLayout::ArrangeAcross(const std::vector<RectTransform*>& members) const {
    const Axis axis = Across(_direction);
    const float room = Room(axis);
    for (RectTransform* member : members) {
        const Demand demand = DemandOf(*member, axis);
        // A preferred size is cut to the room but not below the minimum: with room 80, preferred
        // 100 and minimum 90, the child gets 90 and sticks out.
        const float size = demand.Flexible > 0 ? room : std::max(demand.Min, std::min(room, demand.Preferred));
        Place(*member, axis, Lead(axis, room - size), size);
    }
}

} // namespace kelmora
