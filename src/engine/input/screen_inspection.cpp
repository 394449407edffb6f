/*
 * Lists the readable texts and the reachable tap targets by trying sample points on one snapshot
 * of the screen. Each candidate's area is projected to the screen, cut to the viewport and probed
 * until a point passes the test for its kind. Texts are gathered first, because the labels of the
 * targets are put together from them. Targets are confirmed by casting a ray through all sheets,
 * as a press would.
 */
#include "engine/input/screen_inspection.hpp"

#include "engine/input/impl/handler_search.hpp"
#include "engine/input/impl/screen_layers.hpp"
#include "engine/render/box_collider.hpp"
#include "engine/text/text.hpp"

namespace kelmora {
namespace {

constexpr float FAINTEST_READABLE = 0.01f;
/// In pixels: equal texts whose middles are nearer are layers of one.
constexpr float SAME_PLACE = 12;
/// Where an area is tried, as shares of its size: the middle first.
constexpr std::array PROBE_SHARES{0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.04f, 0.96f};

using Sheet = ScreenLayers::Sheet;

// Owner ties a text to the targets above it, and Point is the middle of its whole area, which may
// itself be hidden.
struct VisibleText {
    const Node* Owner;
    std::string Words;
    Vec2 Point;
};

/// The first point of the area's visible part that passes the test.
std::optional<Vec2> Probe(const Rect& area, const Rect& viewport, const std::function<bool(Vec2)>& test) {
    // Only the part inside the viewport is sampled, so the shares apply to what is left after the
    // cut. An empty overlap ends the search at once.
    const Vec2 min = glm::max(area.Min, viewport.Min);
    const Vec2 size = glm::min(area.Max(), viewport.Max()) - min;
    if (size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    for (const float x : PROBE_SHARES) {
        for (const float y : PROBE_SHARES) {
            // Snaps to the middle of a pixel: for a part from (10, 20) with size (101, 40), the
            // first try is (60.5, 40), which becomes (60.5, 40.5). At most 7 * 7 = 49 points are
            // tried.
            if (const Vec2 point = glm::floor(min + size * Vec2(x, y)) + 0.5f; test(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

template <class Handler>
bool AcceptsTaps(const Ref<Node>& node) {
    return std::ranges::any_of(HandlersOn<Handler>(node),
                               [](const Ref<Component>& handler) { return handler.As<Handler>()->AcceptsTaps(); });
}

/// A component beside a button may ignore the button's clicks, and says so as a handler of presses.
bool RefusesPresses(const Ref<Node>& node) {
    return std::ranges::any_of(HandlersOn<IPointerDownHandler>(node), [](const Ref<Component>& handler) {
        return !handler.As<IPointerDownHandler>()->AcceptsTaps();
    });
}

/// The node that would act on a tap that lands on `hit`.
Ref<Node> TapReceiver(const Ref<Node>& hit) {
    const Ref<Node> clicked = NearestWith<IPointerClickHandler>(hit);
    const Ref<Node> pressed = PressTargetOf(hit);
    // With the click handler at or below the press target, the click alone decides. If it is
    // refused the result is empty, and the press target is not tried instead.
    if (clicked && clicked->IsWithin(*pressed)) {
        return AcceptsTaps<IPointerClickHandler>(clicked) && !RefusesPresses(clicked) ? clicked : nullptr;
    }
    // Here no click handler lies within the press target, so the press is asked first and a click
    // further off only when the press declines.
    if (AcceptsTaps<IPointerDownHandler>(pressed)) {
        return pressed;
    }
    return AcceptsTaps<IPointerClickHandler>(clicked) ? clicked : nullptr;
}

std::optional<Rect> ScreenBounds(const Camera& camera, const Bounds& box) {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 is binary 101, so it takes the far end in x
        // and z and the near end in y.
        const Vec3 seen = camera.WorldToScreen(box.Min() + box.Size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        min = glm::min(min, seen);
        max = glm::max(max, seen);
    }
    if (max.z <= 0) {
        return std::nullopt;
    }
    // A box that reaches from behind the camera to its front has corners that don't project to
    // usable points, so the camera's whole rectangle is searched instead.
    return min.z > 0 ? Rect{min, max - min} : camera.PixelRect();
}

// Good for one Inspect only, since that moves the contents out at its end.
class Inspector {
public:
    ScreenContents Inspect() {
        // Sheets are kept topmost first, so going backwards yields the texts in drawing order.
        for (auto sheet = _layers.Sheets().rbegin(); sheet != _layers.Sheets().rend(); ++sheet) {
            for (const DisplayItem& item : sheet->List.Items()) {
                ConsiderText(*sheet, item);
            }
        }
        for (auto sheet = _layers.Sheets().rbegin(); sheet != _layers.Sheets().rend(); ++sheet) {
            FindTapTargets(*sheet);
        }
        for (const VisibleText& text : _texts) {
            _contents.Texts.push_back(text.Words);
        }
        return std::move(_contents);
    }

private:
    void ConsiderText(const Sheet& sheet, const DisplayItem& item) {
        const auto* text = dynamic_cast<const Text*>(item.Drawn);
        if (!text || item.Opacity() < FAINTEST_READABLE || IsBlank(text->PlainText())) {
            return;
        }
        const auto area = sheet.View.ScreenBounds(item.Owner->WorldMatrix(), text->TextBounds());
        // Both tests must hold at the same point; a text unmasked in one spot and uncovered only
        // in another doesn't count as shown.
        const auto shows = [&](Vec2 point) { return item.IsUnmaskedAt(sheet.View, point) && !IsCovered(item, point); };
        if (!area || !Probe(*area, sheet.View.Viewport(), shows)) {
            return;
        }
        const VisibleText found{item.Owner, text->PlainText(), area->Center()};
        // Compares the middles of the full areas and not the probed points, which differ when one
        // layer is partly covered. The same words 3 pixels apart are one text, 40 pixels apart
        // two. The layer drawn first is the one that stays.
        const bool isCopy = std::ranges::any_of(_texts, [&](const VisibleText& other) {
            return other.Words == found.Words && glm::distance(other.Point, found.Point) < SAME_PLACE;
        });
        if (!isCopy) {
            _texts.push_back(found);
        }
    }

    bool IsCovered(const DisplayItem& item, Vec2 point) const {
        for (const Sheet& sheet : _layers.Sheets()) {
            const std::vector<DisplayItem>& items = sheet.List.Items();
            for (auto above = items.rbegin(); above != items.rend(); ++above) {
                // Going down from the top, whichever comes first decides: the item itself means
                // uncovered, a covering item means covered. Items are told apart by address, so
                // the item must come from the lists of _layers and not be a copy.
                if (&*above == &item || above->Covers(sheet.View, point)) {
                    return &*above != &item;
                }
            }
        }
        return false;
    }

    void FindTapTargets(const Sheet& sheet) {
        // The overlay has no Viewer and so contributes no colliders.
        for (size_t i = 0; sheet.Viewer && i < Colliders::All().size(); ++i) {
            const BoxCollider& collider = *Colliders::All()[i];
            ConsiderTarget(sheet, collider.GetNode(), ScreenBounds(*sheet.Viewer, collider.WorldBounds()));
        }
        for (const DisplayItem& item : sheet.List.Items()) {
            if (item.TakesTaps) {
                const Rect& area = item.Owner->GetRect().LocalRect();
                ConsiderTarget(sheet, *item.Owner, sheet.View.ScreenBounds(item.Owner->WorldMatrix(), area));
            }
        }
    }

    void ConsiderTarget(const Sheet& sheet, Node& hit, const std::optional<Rect>& area) {
        const Ref<Node> receiver = area ? TapReceiver(&hit) : nullptr;
        // Many hits can lead to one receiver. It is recorded only once a point was found, so when
        // the area of one child is hidden, another child can still supply the point.
        if (!receiver || std::ranges::count(_contents.TapTargets, receiver, &TapTarget::Target) > 0) {
            return;
        }
        // The top node may differ from the hit that gave the area, such as a label on a button, as
        // long as a tap on it ends at the same receiver.
        const auto reaches = [&](Vec2 point) {
            const Ref<Node> top = _layers.Top(point);
            return top && top->IsWithin(*receiver) && TapReceiver(top) == receiver;
        };
        if (const std::optional<Vec2> point = Probe(*area, sheet.View.Viewport(), reaches)) {
            _contents.TapTargets.push_back({receiver, receiver->Name(), LabelOf(*receiver), *point});
        }
    }

    std::string LabelOf(const Node& node) const {
        std::string label;
        // A target that holds the texts "Buy" and "5", drawn in that order, is labelled "Buy 5";
        // one without visible text gets an empty label.
        for (const VisibleText& text : _texts) {
            if (text.Owner->IsWithin(node)) {
                label += (label.empty() ? "" : " ") + text.Words;
            }
        }
        return label;
    }

    ScreenLayers _layers;
    std::vector<VisibleText> _texts;
    ScreenContents _contents;
};

} // namespace

ScreenContents InspectScreen() {
    return Inspector().Inspect();
}

} // namespace kelmora
