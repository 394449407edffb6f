#include "engine/ui/impl/display_list.hpp"

#include "engine/input/pointer_handlers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"

namespace kelmora {
namespace {

bool HasPointerHandler(const Node& node) {
    return std::ranges::any_of(node.OwnedComponents(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(component.get());
    });
}

InheritedLook LookFromGroupsAbove(const Node& node) {
    UiTraits traits;
    for (const Node* above = node.ParentOrNull(); above; above = above->ParentOrNull()) {
        if (const Ref<CanvasGroup> group = above->Get<CanvasGroup>(); group && group->Enabled()) {
            group->Describe(traits);
        }
    }
    return traits.Look;
}

} // namespace

bool DisplayItem::IsUnmaskedAt(const Viewpoint& view, Vec2 screenPoint) const {
    for (const ClipChain* clip = Clip; clip; clip = clip->Outer) {
        if (!view.Hits(clip->Innermost->GetNode(), clip->Innermost->GetRect().LocalRect(), screenPoint)) {
            return false;
        }
    }
    return true;
}

bool DisplayItem::IsHitAt(const Viewpoint& view, Vec2 screenPoint) const {
    return TakesTaps && Look.BlocksRaycasts && Owner->GetLayer() != Layer::IgnoreRaycast &&
           view.Hits(*Owner, Owner->GetRect().LocalRect(), screenPoint) && IsUnmaskedAt(view, screenPoint);
}

bool DisplayItem::Covers(const Viewpoint& view, Vec2 screenPoint) const {
    const std::optional<Rect> area = Opacity() >= 1 ? Drawn->CoveredRect() : std::nullopt;
    return area && view.Hits(*Owner, *area, screenPoint) && IsUnmaskedAt(view, screenPoint);
}

float DisplayItem::Opacity() const {
    return Drawn ? Look.Alpha * Drawn->Alpha() : 0;
}

DisplayList::DisplayList(std::span<Canvas* const> roots, Purpose purpose) : _purpose(purpose) {
    for (const Canvas* root : roots) {
        _root = root;
        Visit(root->GetNode(), {.Look = LookFromGroupsAbove(root->GetNode())});
    }
    if (!std::ranges::is_sorted(_items, {}, &DisplayItem::SortOrder)) {
        std::ranges::stable_sort(_items, {}, &DisplayItem::SortOrder);
    }
}

bool DisplayList::DropCovered(const Viewpoint& view) {
    const Vec2 min = view.Viewport().Min + 0.5f;
    const Vec2 max = view.Viewport().Max() - 0.5f;
    const std::array corners{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
    const auto cover = std::find_if(_items.rbegin(), _items.rend(), [&](const DisplayItem& item) {
        const bool isRounded = item.Clip && item.Clip->Innermost->Radius > 0;
        return !isRounded && std::ranges::all_of(corners, [&](Vec2 corner) { return item.Covers(view, corner); });
    });
    if (cover == _items.rend()) {
        return false;
    }
    _items.erase(_items.begin(), std::prev(cover.base()));
    return true;
}

float DisplayList::CoveredAtBottom(const Viewpoint& view) const {
    constexpr float PRECISION = 0.5f;
    const Rect& port = view.Viewport();
    const float left = port.Min.x + 0.5f;
    const float right = port.Max().x - 0.5f;
    const auto coversRow = [&](const DisplayItem& item, float y) {
        return item.Covers(view, {left, y}) && item.Covers(view, {right, y});
    };
    float covered = 0;
    for (const DisplayItem& item : _items) {
        const bool isRounded = item.Clip && item.Clip->Innermost->Radius > 0;
        if (isRounded || !coversRow(item, port.Min.y + 0.5f)) {
            continue;
        }
        // What an item covers is convex, so the rows that it covers from edge to edge make one run from the bottom up.
        float inside = port.Min.y + 0.5f;
        float outside = port.Max().y;
        while (outside - inside > PRECISION) {
            const float middle = (inside + outside) / 2;
            (coversRow(item, middle) ? inside : outside) = middle;
        }
        covered = std::max(covered, inside - port.Min.y);
    }
    return covered;
}

void DisplayList::Visit(Node& node, DisplayItem inherited) {
    _traits.Look = inherited.Look;
    if (!Read(node) || (_purpose == Purpose::Drawing && _traits.Look.Alpha <= 0)) {
        return;
    }
    inherited.Owner = &node;
    inherited.Look = _traits.Look;
    if (_traits.OwnCanvas && _traits.OwnCanvas->HasSortOrder()) {
        inherited.SortOrder = _traits.OwnCanvas->SortOrder();
    }
    if (node.RectOrNull()) {
        if (_traits.Clipper) {
            inherited.Clip = &_clips.emplace_back(_traits.Clipper, inherited.Clip);
        }
        if (_purpose == Purpose::Hitting && HasPointerHandler(node)) {
            _items.emplace_back(inherited).TakesTaps = true;
        }
        for (Graphic* graphic : _traits.Graphics) {
            DisplayItem& item = _items.emplace_back(inherited);
            item.Drawn = graphic;
            item.TakesTaps = graphic->TakesTaps();
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            Visit(*child, inherited);
        }
    }
}

/// False for a node that is not shown as a part of the present root.
bool DisplayList::Read(const Node& node) {
    _traits.Graphics.clear();
    _traits.Clipper = nullptr;
    _traits.OwnCanvas = nullptr;
    for (const auto& component : node.OwnedComponents()) {
        auto* element = component.get() != node.RectOrNull() ? dynamic_cast<UiElement*>(component.get()) : nullptr;
        if (element && element->IsActiveAndEnabled()) {
            element->Describe(_traits);
        } else if (dynamic_cast<Canvas*>(element)) {
            return false;
        }
    }
    const bool isFlattened = node.LocalScale().x == 0 || node.LocalScale().y == 0;
    return !isFlattened && (!_traits.OwnCanvas || &_traits.OwnCanvas->Root() == _root);
}

} // namespace kelmora
