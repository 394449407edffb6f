#include "ui/tooltips/impl/tooltip_service.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/ui_space.hpp"
#include "ui/tooltips/tooltip_keep_out.hpp"

namespace kelmora {

namespace {

// Lengths are canvas units.
constexpr float TAIL_Y_OFFSET = 21.5f;
/// How far from the bubble's middle the tail may leave it.
constexpr float TAIL_CLAMP = 70;
/// The margin below the bubble's body, where its tail stands.
constexpr float BODY_INSET = 14;
/// How deep into the body the tail's base reaches, so that no seam shows.
constexpr float TAIL_BASE_DEPTH = 6;
/// A tail's base is half as wide as it is long, within these.
constexpr float TAIL_WIDTH_PER_LENGTH = 0.5f;
constexpr float TAIL_MIN_WIDTH = 28;
constexpr float TAIL_MAX_WIDTH = 64;
constexpr float MAX_TAIL_SLANT_DEGREES = 40;
/// How far from a point that a keep-out hides its tail may end: about the size of what it marks.
constexpr float POINT_REACH = 30;
/// The places beside and away from the point that are tried lie this far apart, the latter up to this far.
constexpr float SWEEP_STEP = 8;
constexpr float MAX_SWEPT_LENGTH = 120;
/// A tail over a keep-out, or a bubble past the screen's edge, counts this many times its area, so that either is
/// drawn only when nothing else is left: a bubble over a widget is better than a bubble that can't be read.
constexpr float HIDDEN_WEIGHT = 100;
constexpr int WEDGE_SAMPLES = 8;
constexpr float SCREEN_PADDING = 10;
/// Kept between the bubble and what it keeps clear of.
constexpr float KEEP_OUT_GAP = 4;
constexpr float FADE_DURATION = 0.15f;
constexpr float POP_DURATION = 0.25f;

void ShowLine(Text& line, const std::string& text) {
    line.SetActive(!text.empty());
    line.SetText(text);
}

Vec2 ScreenPointOf(const TooltipContext& ctx) {
    if (!ctx.WorldSpace) {
        return ctx.Position;
    }
    return (ctx.Camera ? ctx.Camera : Camera::Main())->WorldToScreen(ctx.Position);
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min, b.Min), Vec2(0));
    return size.x * size.y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.Min - Vec2(by), rect.Size + Vec2(2 * by)};
}

bool IsFadedOut(const Node& node) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    const Ref<Node> parent = node.Parent();
    return (group && group->Alpha() == 0) || (parent && IsFadedOut(*parent));
}

/// Every keep-out that can be seen, in pixels.
std::vector<Rect> KeepOuts(const Rect& screen) {
    std::vector<Rect> rects;
    for (const Ref<TooltipKeepOut>& keepOut : Scenes::FindAll<TooltipKeepOut>()) {
        const Rect rect = UiSpace::ScreenRect(keepOut->GetRect());
        if (OverlapArea(rect, screen) > 0 && !IsFadedOut(keepOut->GetNode())) {
            rects.push_back(rect);
        }
    }
    return rects;
}

bool IsWithin(const Rect& rect, Vec2 point) {
    return point.x > rect.Min.x && point.y > rect.Min.y && point.x < rect.Max().x && point.y < rect.Max().y;
}

/// The point itself, or, when a keep-out hides it, the nearest place on each edge of that keep-out that is on screen,
/// hidden by no other and near enough to the point to lie on what it marks, where the tail can be seen; with none so
/// near, the nearest of them.
std::vector<Vec2> PointsInSight(Vec2 point, const std::vector<Rect>& keepOuts, const Rect& screen) {
    const float gap = Canvas::ScaleFactor() * KEEP_OUT_GAP;
    const auto isHidden = [&](Vec2 p) {
        return std::ranges::any_of(keepOuts, [&](const Rect& keepOut) { return IsWithin(Grown(keepOut, gap), p); });
    };
    const auto hiding =
        std::ranges::find_if(keepOuts, [&](const Rect& keepOut) { return IsWithin(Grown(keepOut, gap), point); });
    if (hiding == keepOuts.end()) {
        return {point};
    }
    const Rect around = Grown(*hiding, gap);
    std::vector<Vec2> points;
    for (const Vec2 edge : {Vec2(point.x, around.Min.y), Vec2(point.x, around.Max().y), Vec2(around.Min.x, point.y),
                            Vec2(around.Max().x, point.y)}) {
        if (IsWithin(screen, edge) && !isHidden(edge)) {
            points.push_back(edge);
        }
    }
    const auto distance = [&](Vec2 edge) { return glm::distance(edge, point); };
    if (points.empty()) {
        return {point};
    }
    // Far from the point, only the nearest edge still stands for it.
    const Vec2 nearest = std::ranges::min(points, {}, distance);
    std::erase_if(points, [&](Vec2 edge) { return distance(edge) > Canvas::ScaleFactor() * POINT_REACH; });
    return points.empty() ? std::vector{nearest} : points;
}

/// The tail as it is drawn: a wedge from its tip to a base inside the bubble's body, as wide as its length asks.
struct Wedge {
    Vec2 Tip{0};
    Vec2 Base{0};
    float Width = 0;

    /// Where the base of a tail that leaves the body at `onBody` lies, deep enough that its corners stay inside.
    static Wedge Between(Vec2 tip, Vec2 onBody, float inward, float scale) {
        Wedge wedge{tip, onBody + Vec2(0, inward * scale * TAIL_BASE_DEPTH), 0};
        wedge.Width = wedge.WidthFor(scale);
        const float sine = std::abs(wedge.Base.x - tip.x) / std::max(wedge.Length(), 1e-3f);
        wedge.Base.y += inward * sine * wedge.Width / 2;
        wedge.Width = wedge.WidthFor(scale);
        return wedge;
    }

    float Length() const { return glm::distance(Tip, Base); }
    float WidthFor(float scale) const {
        return std::clamp(Length() * TAIL_WIDTH_PER_LENGTH, scale * TAIL_MIN_WIDTH, scale * TAIL_MAX_WIDTH);
    }

    /// The area of `rect` that the wedge covers outside the bubble, sampled.
    float Overlap(const Rect& rect, const Rect& bubble) const {
        const Vec2 along = Base - Tip;
        const Vec2 across = Vec2(-along.y, along.x) * (Width / 2 / std::max(glm::length(along), 1e-3f));
        int inside = 0;
        int all = 0;
        for (int i = 0; i <= WEDGE_SAMPLES; ++i) {
            const float t = static_cast<float>(i) / WEDGE_SAMPLES;
            for (int j = -i; j <= i; j += 1) {
                const Vec2 sample = Tip + along * t + across * (static_cast<float>(j) / WEDGE_SAMPLES);
                ++all;
                inside += !bubble.Contains(sample) && rect.Contains(sample) ? 1 : 0;
            }
        }
        return Length() * Width / 2 * static_cast<float>(inside) / static_cast<float>(all);
    }
};

} // namespace

void TooltipService::Show(const TooltipContext& ctx) {
    StopAnimations();
    ShowLine(*description, ctx.Description);
    ShowLine(*title, ctx.Title);
    content->SetLocalScale(1);
    Layout::RebuildNow(tooltipUI->GetNode());
    PointAt(ScreenPointOf(ctx));
    _inSequence = Sequence(this)
                      .Append(Tween::Fade(group, 1, FADE_DURATION))
                      .Join(Tween::Scale(content, 1.0f, POP_DURATION).From(0.0f).Eased(Ease::OutBack));
    _frameOfShow = Time::FrameCount();
}

void TooltipService::Hide() {
    _outSequence = Tween::Fade(group, 0, FADE_DURATION);
}

// In a slow frame a whole tap fits, and its press must not hide what its release has shown.
void TooltipService::Update() {
    if (Input::WasPointerPressed() && _frameOfShow != Time::FrameCount()) {
        Hide();
    }
}

// Above the point as long as that covers nothing, else wherever the bubble covers the least of the keep-outs and of
// what lies beyond the screen, and its tail none of the keep-outs: beside the point, or farther from it, just past the
// edge of a keep-out; at a tie, with the shortest tail and closest to the point. The tail always ends at the point, or,
// when a keep-out hides that, just past an edge of the keep-out. It leaves the bubble within reach of its middle,
// slanted no more than a speech bubble's tail may be, and widens as it grows. It flips with the bubble.
void TooltipService::PointAt(Vec2 screenPoint) {
    const float scale = Canvas::ScaleFactor();
    const Vec2 size = tooltipUI->Size() * scale;
    const Rect screen{Vec2(0), canvas->Size() * scale};
    const float minX = size.x / 2 + scale * SCREEN_PADDING;
    const float maxX = std::max(minX, screen.Size.x - minX);
    const float gap = scale * KEEP_OUT_GAP;
    const float maxSlant = std::tan(glm::radians(MAX_TAIL_SLANT_DEGREES));
    const std::vector<Rect> keepOuts = KeepOuts(screen);

    struct Place {
        Vec2 Point{0};
        bool IsBelow = false;
        float X = 0;
        /// The bubble's rectangle ends here, toward the point.
        float Edge = 0;
        Wedge Tail;
        /// How far the point was moved, and how long the tail is.
        float Detour = std::numeric_limits<float>::infinity();
        float Covered = std::numeric_limits<float>::infinity();
    };
    Place best;
    for (const Vec2 point : PointsInSight(screenPoint, keepOuts, screen)) {
        const float nearestX = std::clamp(point.x, minX, maxX);
        // Beside the point as far as a slanted tail reaches, and just clear of each keep-out's side.
        std::vector<float> xs{nearestX};
        for (float x = minX; x < maxX; x += scale * SWEEP_STEP) {
            xs.push_back(x);
        }
        xs.push_back(maxX);
        // And farther from the point, for a tail that slants more, and past each keep-out's edge on its side.
        std::vector<float> lengthsAbove;
        for (float length = 0; length <= scale * MAX_SWEPT_LENGTH; length += scale * SWEEP_STEP) {
            lengthsAbove.push_back(length);
        }
        std::vector<float> lengthsBelow = lengthsAbove;
        for (const Rect& keepOut : keepOuts) {
            for (const float x : {keepOut.Min.x - gap - size.x / 2, keepOut.Max().x + gap + size.x / 2}) {
                if (x >= minX && x <= maxX) {
                    xs.push_back(x);
                }
            }
            if (const float length = keepOut.Max().y + gap - point.y; length > 0) {
                lengthsAbove.push_back(length);
            }
            if (const float length = point.y - keepOut.Min.y + gap; length > 0) {
                lengthsBelow.push_back(length);
            }
        }
        const float moved = glm::distance(point, screenPoint);
        for (const bool isBelow : {false, true}) {
            const float sign = isBelow ? -1.0f : 1.0f;
            for (const float length : isBelow ? lengthsBelow : lengthsAbove) {
                const float edge = point.y + sign * length;
                const float bodyEdge = edge + sign * scale * BODY_INSET;
                for (const float x : xs) {
                    const float baseX = std::clamp(point.x, x - scale * TAIL_CLAMP, x + scale * TAIL_CLAMP);
                    if (std::abs(baseX - point.x) > maxSlant * std::abs(bodyEdge - point.y)) {
                        continue;
                    }
                    const Rect bubble{{x - size.x / 2, isBelow ? edge - size.y : edge}, size};
                    const Wedge tail = Wedge::Between(point, {baseX, bodyEdge}, sign, scale);
                    float covered = HIDDEN_WEIGHT * (size.x * size.y - OverlapArea(bubble, screen));
                    for (const Rect& keepOut : keepOuts) {
                        const Rect around = Grown(keepOut, gap);
                        covered += OverlapArea(bubble, around) + HIDDEN_WEIGHT * tail.Overlap(around, bubble);
                    }
                    // Less than a pixel is rounding.
                    covered = covered < 1 ? 0 : covered;
                    const bool isNearer =
                        std::abs(x - nearestX) < std::abs(best.X - std::clamp(best.Point.x, minX, maxX));
                    const bool isTied = covered == best.Covered;
                    const float detour = moved + tail.Length();
                    if (covered < best.Covered || (isTied && detour < best.Detour) ||
                        (isTied && detour == best.Detour && isBelow == best.IsBelow && isNearer)) {
                        best = {point, isBelow, x, edge, tail, detour, covered};
                    }
                }
            }
        }
    }
    Flip(best.IsBelow);
    const float sign = best.IsBelow ? -1.0f : 1.0f;
    tooltipUI->GetNode().SetPosition({best.X, best.Edge + sign * size.y / 2, 0});
    // The tail's node is mirrored with the bubble, and its tip turns about the point.
    const Vec2 toBase = (best.Tail.Base - best.Point) * Vec2(1, sign) / scale;
    tail->SetPosition({best.Point.x, best.Point.y - sign * scale * TAIL_Y_OFFSET, 0});
    tip->SetSizeDelta({best.Tail.Width / scale, glm::length(toBase)});
    tip->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(-toBase.x, toBase.y))});
}

// The frame and the tail are mirrored, and the room left for the tail moves to the other side of the texts.
void TooltipService::Flip(bool isBelow) {
    if (_isBelow == isBelow) {
        return;
    }
    _isBelow = isBelow;
    const float mirror = isBelow ? -1.0f : 1.0f;
    frame->SetLocalScale({1, mirror, 1});
    tail->SetLocalScale({1, mirror, 1});
    LayoutGroup& layout = *tooltipUI->GetNode().Get<LayoutGroup>();
    Insets padding = layout.Padding();
    std::swap(padding.Top, padding.Bottom);
    layout.SetPadding(padding);
    Layout::RebuildNow(tooltipUI->GetNode());
}

void TooltipService::StopAnimations() {
    _inSequence.Kill();
    _outSequence.Kill();
}

} // namespace kelmora
