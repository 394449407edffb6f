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

/// How far within the edges of a box its corners are tried, so that a box is not taken to hide the pixel centres on
/// its edges, which the rasteriser may leave to what lies next to it.
constexpr float WITHIN_EDGES = 0.01f;

/// The pixels, by their index in the viewport, whose centres an item hides wholly: those of the box around what it
/// hides on the screen, within the viewport, when it hides all four corners of that box, as a rectangle that is not
/// turned does. Within the corners of masks, since they are rectangles too. None for a turned or rounded one.
std::optional<PixelBox> HiddenPixels(const DisplayItem& item, const Viewpoint& view) {
    const bool isRounded = item.Clip && item.Clip->Innermost->Radius > 0;
    const std::optional<Rect> area = !isRounded && item.Opacity() >= 1 ? item.Drawn->CoveredRect() : std::nullopt;
    const std::optional<Rect> box = area ? view.ScreenBounds(item.Owner->WorldMatrix(), *area) : std::nullopt;
    if (!box) {
        return std::nullopt;
    }
    const Rect& port = view.Viewport();
    const Vec2 min = glm::max(box->Min, port.Min) + WITHIN_EDGES;
    const Vec2 max = glm::min(box->Max(), port.Max()) - WITHIN_EDGES;
    const std::array corners{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
    if (glm::any(glm::lessThan(max, min)) ||
        !std::ranges::all_of(corners, [&](Vec2 corner) { return item.Covers(view, corner); })) {
        return std::nullopt;
    }
    // Pixel i has its centre at i + 0.5 from the viewport's corner.
    const Vec2i first = glm::ceil(min - port.Min - 0.5f);
    const Vec2i last = glm::floor(max - port.Min - 0.5f);
    if (glm::any(glm::lessThan(last, first))) {
        return std::nullopt;
    }
    return PixelBox{first, last + 1};
}

/// Whether the boxes together hold every pixel of a viewport of that size: column by column of the boxes' edges, their
/// rows must join from the bottom to the top.
bool CoverAll(const std::vector<PixelBox>& boxes, Vec2i pixels) {
    std::vector<int> columns{0, pixels.x};
    for (const PixelBox& box : boxes) {
        columns.push_back(std::clamp(box.Begin.x, 0, pixels.x));
        columns.push_back(std::clamp(box.End.x, 0, pixels.x));
    }
    std::ranges::sort(columns);
    const auto [end, last] = std::ranges::unique(columns);
    columns.erase(end, last);
    std::vector<std::pair<int, int>> rows;
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        rows.clear();
        for (const PixelBox& box : boxes) {
            if (box.Begin.x <= columns[i] && box.End.x >= columns[i + 1]) {
                rows.emplace_back(box.Begin.y, box.End.y);
            }
        }
        std::ranges::sort(rows);
        int reached = 0;
        for (const auto& [begin, rowEnd] : rows) {
            if (begin > reached) {
                break;
            }
            reached = std::max(reached, rowEnd);
        }
        if (reached < pixels.y) {
            return false;
        }
    }
    return true;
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
    const Vec2i pixels = glm::round(view.Viewport().Size);
    std::vector<PixelBox> hidden;
    // Boxes of less area in all can't hold the viewport, which spares the sweep under small things.
    int64_t area = 0;
    const auto cover = std::find_if(_items.rbegin(), _items.rend(), [&](const DisplayItem& item) {
        const std::optional<PixelBox> box = HiddenPixels(item, view);
        if (!box) {
            return false;
        }
        hidden.push_back(*box);
        const Vec2i size = glm::min(box->End, pixels) - glm::max(box->Begin, Vec2i(0));
        area += int64_t{std::max(size.x, 0)} * std::max(size.y, 0);
        return area >= int64_t{pixels.x} * pixels.y && CoverAll(hidden, pixels);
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
