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
/// The tail leaves the bubble anywhere clear of the round corners of its body.
constexpr float BODY_CORNER_RADIUS = 18;
/// The margin below the bubble's body, where its tail stands.
constexpr float BODY_INSET = 14;
/// How deep into the body the tail's base reaches, so that no seam shows.
constexpr float TAIL_BASE_DEPTH = 6;
/// A tail's base is half as wide as it is long, within these.
constexpr float TAIL_WIDTH_PER_LENGTH = 0.5f;
constexpr float TAIL_MIN_WIDTH = 28;
constexpr float TAIL_MAX_WIDTH = 64;
constexpr float MAX_TAIL_SLANT_DEGREES = 55;
/// A longer tail leaves the bubble too far from what it points at for the two to be read together, and one longer than
/// a widget is tall counts, per unit past that, as much as this wide a strip of a widget hidden by its edge.
constexpr float MAX_TAIL_LENGTH = 150;
constexpr float MODEST_TAIL_LENGTH = 90;
constexpr float LONG_TAIL_WEIGHT = 20;
/// How far from a point that a keep-out hides its tail may end: about the size of what it marks.
constexpr float POINT_REACH = 30;
/// A tail may end past the edge of a keep-out near its point, rather than at it, for this much per unit it is moved
/// (past the reach above when a keep-out hides the point), counted as the area of a strip this wide: a tail ends away
/// from its point only where reaching it would hide a widget's middle or need too long a tail.
constexpr float MOVE_WEIGHT = 80;
/// The places beside and away from the point that are tried lie this far apart, the latter up to this far.
constexpr float SWEEP_STEP = 8;
constexpr float MAX_SWEPT_LENGTH = 120;
/// What a place hides counts by its area: the keep-outs under the bubble and its tail, as either hides them alike,
/// and, this many times, the part of the bubble past the screen's edge, so that a bubble is cut off only when nothing
/// else is left. Where something is hidden anyway, the tail's own area counts this much, as a long tail is no way out:
/// it hides the board, and the more the longer it grows.
constexpr float OFF_SCREEN_WEIGHT = 100;
constexpr float TAIL_AREA_WEIGHT = 0.25f;
/// A bubble over a widget hides what a player looks at it for, and counts this many times its area. A tail over a
/// widget counts the more the deeper it reaches in: over an edge or a corner, by its area. Past this band at its edge
/// it would hide the widget's text or icon, and it goes there only where no place is left that keeps out of every one.
constexpr float BUBBLE_WEIGHT = 4;
constexpr float EDGE_DEPTH = 8;
/// The bubble may narrow to this share of its own width, in these steps, when that lets it cover less: its lines then
/// break otherwise, and it grows taller.
constexpr float NARROWEST_SHARE = 0.6f;
constexpr int NARROWER_WIDTHS = 4;
constexpr int WEDGE_SAMPLES = 12;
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

/// Where the tail may end, and what ending there costs.
struct Target {
    Vec2 Point{0};
    float Cost = 0;
};

/// The point itself, unless a keep-out hides it, and each place just past the edge of a keep-out near it that is on
/// screen and hidden by no other, where a tail that can't reach the point can be seen to point at what lies behind or
/// beside the keep-out: beside the point as far as what it marks is wide, and, farther, only straight above or below
/// it, as a tail from aside points at something else. Those count by how far they lie from the point, past the size
/// of what it marks when a keep-out hides the point anyway.
std::vector<Target> TargetsFor(Vec2 point, const std::vector<Rect>& keepOuts, const Rect& screen) {
    const float scale = Canvas::ScaleFactor();
    const float gap = scale * KEEP_OUT_GAP;
    const float reach = scale * POINT_REACH;
    const auto isHidden = [&](Vec2 p) {
        return std::ranges::any_of(keepOuts, [&](const Rect& keepOut) { return IsWithin(Grown(keepOut, gap), p); });
    };
    const bool isPointHidden = isHidden(point);
    std::vector<Target> targets;
    if (!isPointHidden) {
        targets.push_back({point, 0});
    }
    const auto add = [&](Vec2 edge) {
        const float distance = glm::distance(edge, point);
        // A point in sight is left only for a place past the keep-out, as its tail could end at the point as well.
        if (IsWithin(screen, edge) && !isHidden(edge) && distance > (isPointHidden ? 0 : reach)) {
            targets.push_back({edge, MOVE_WEIGHT * scale * std::max(0.0f, distance - (isPointHidden ? reach : 0))});
        }
    };
    // Near the screen's side, straight above or below it at that side, where the tail runs up or down along it, past
    // the widgets that stand there, rather than end at one.
    const bool isAtLeft = point.x < screen.Min.x + reach;
    const bool isAtRight = point.x > screen.Max().x - reach;
    const float columnX = isAtLeft ? screen.Min.x + 1 : isAtRight ? screen.Max().x - 1 : point.x;
    for (const Rect& keepOut : keepOuts) {
        const Rect around = Grown(keepOut, gap);
        const bool isInColumn = std::abs(std::clamp(point.x, around.Min.x, around.Max().x) - point.x) <= reach;
        // A point in sight above or below a widget is pointed at itself where a tail can reach it, and else, as one
        // hidden behind it, just past the widget's edge: a tail must not cross the widget to reach it.
        if (isInColumn) {
            add({columnX, around.Min.y});
            add({columnX, around.Max().y});
        }
        if (point.y >= around.Min.y && point.y <= around.Max().y) {
            for (const float x : {around.Min.x, around.Max().x}) {
                if (std::abs(x - point.x) <= reach) {
                    add({x, point.y});
                }
            }
        }
    }
    return targets.empty() ? std::vector{Target{point, 0}} : targets;
}

/// The tail as it is drawn: a wedge from its tip to a base inside the bubble's body, as wide as its length asks.
struct Wedge {
    Vec2 Tip{0};
    Vec2 Base{0};
    float Width = 0;

    /// Where the base of a tail that leaves the body at `onBody` lies, deep enough that its corners stay inside.
    static Wedge Between(Vec2 tip, Vec2 onBody, float inward, float scale) {
        Wedge wedge{tip, onBody + Vec2(0, inward * scale * TAIL_BASE_DEPTH), 0};
        wedge.Width = WidthFor(wedge.Length(), scale);
        const float sine = std::abs(wedge.Base.x - tip.x) / std::max(wedge.Length(), 1e-3f);
        wedge.Base.y += inward * sine * wedge.Width / 2;
        wedge.Width = WidthFor(wedge.Length(), scale);
        return wedge;
    }

    float Length() const { return glm::distance(Tip, Base); }
    static float WidthFor(float length, float scale) {
        return std::clamp(length * TAIL_WIDTH_PER_LENGTH, scale * TAIL_MIN_WIDTH, scale * TAIL_MAX_WIDTH);
    }

    /// Whether the part of the wedge outside the bubble reaches into `rect`: the wedge leaves the bubble across its
    /// edge toward the tip, so that only the part of `rect` past that edge counts.
    bool Crosses(Rect rect, const Rect& bubble) const {
        if (Tip.y < bubble.Min.y) {
            rect.Size.y = std::min(rect.Max().y, bubble.Min.y) - rect.Min.y;
        } else {
            const float top = rect.Max().y;
            rect.Min.y = std::max(rect.Min.y, bubble.Max().y);
            rect.Size.y = top - rect.Min.y;
        }
        if (rect.Size.x <= 0 || rect.Size.y <= 0) {
            return false;
        }
        const Vec2 along = Base - Tip;
        const Vec2 across = Vec2(-along.y, along.x) * (Width / 2 / std::max(glm::length(along), 1e-3f));
        const std::array<Vec2, 3> corners{Tip, Base - across, Base + across};
        const std::array<Vec2, 4> box{rect.Min, rect.Max(), Vec2(rect.Min.x, rect.Max().y),
                                      Vec2(rect.Max().x, rect.Min.y)};
        // Apart along an axis of either shape, the two don't meet.
        const auto isApartAlong = [&](Vec2 axis) {
            const auto span = [&](const auto& points) {
                Vec2 range(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
                for (const Vec2 p : points) {
                    range = {std::min(range.x, glm::dot(p, axis)), std::max(range.y, glm::dot(p, axis))};
                }
                return range;
            };
            const Vec2 a = span(corners);
            const Vec2 b = span(box);
            return a.y <= b.x || b.y <= a.x;
        };
        if (isApartAlong({1, 0}) || isApartAlong({0, 1})) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            const Vec2 side = corners.at((i + 1) % 3) - corners.at(i);
            if (isApartAlong({-side.y, side.x})) {
                return false;
            }
        }
        return true;
    }

    /// The area of `rect` that the wedge covers outside the bubble, sampled.
    float Overlap(const Rect& rect, const Rect& bubble) const {
        return Sampled(rect, bubble, [](Vec2) { return 1.0f; });
    }

    /// What the wedge hides of a keep-out: its area, the more the deeper it reaches in.
    float Hidden(const Rect& keepOut, const Rect& bubble, float scale) const {
        return Sampled(keepOut, bubble, [&](Vec2 sample) {
            const Vec2 depths = glm::min(sample - keepOut.Min, keepOut.Max() - sample);
            const float depth = std::min(depths.x, depths.y) / (scale * EDGE_DEPTH);
            return 1 + depth * depth;
        });
    }

    float Sampled(const Rect& rect, const Rect& bubble, const auto& weightAt) const {
        const Vec2 along = Base - Tip;
        const Vec2 across = Vec2(-along.y, along.x) * (Width / 2 / std::max(glm::length(along), 1e-3f));
        const Vec2 min = glm::min(Tip, glm::min(Base - across, Base + across));
        if (OverlapArea(rect, {min, glm::max(Tip, glm::max(Base - across, Base + across)) - min}) == 0) {
            return 0;
        }
        float inside = 0;
        int all = 0;
        for (int i = 0; i <= WEDGE_SAMPLES; ++i) {
            const float t = static_cast<float>(i) / WEDGE_SAMPLES;
            for (int j = -i; j <= i; j += 1) {
                const Vec2 sample = Tip + along * t + across * (static_cast<float>(j) / WEDGE_SAMPLES);
                ++all;
                inside += !bubble.Contains(sample) && rect.Contains(sample) ? weightAt(sample) : 0;
            }
        }
        return Length() * Width / 2 * inside / static_cast<float>(all);
    }
};

} // namespace

void TooltipService::OnCreate() {
    group->SetAlpha(0);
    _width = tooltipUI->SizeDelta().x;
}

void TooltipService::Show(const TooltipContext& ctx) {
    StopAnimations();
    ShowLine(*description, ctx.Description);
    ShowLine(*title, ctx.Title);
    content->SetLocalScale(1);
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

// Above the point as long as that covers nothing, else wherever the bubble and its tail hide the least of the
// keep-outs, and the bubble the least of itself past the screen's edge: beside the point, or farther from it, just past
// the edge of a keep-out, and at its own width or, when that hides less, narrower; at a tie, at the wider width, with
// the shorter tail and closer to the point. The tail ends at the point, or where it leaves the screen, or just past the
// edge of a keep-out that hides it or stands between it and every place in reach of a tail no longer than the cap and
// clear of every keep-out's middle, never with the bubble over the point. It leaves the body clear of its round
// corners, slanted no more than a speech bubble's tail may be, and widens as it grows. It flips with the bubble.
void TooltipService::PointAt(Vec2 screenPoint) {
    const float scale = Canvas::ScaleFactor();
    const Rect screen{Vec2(0), canvas->Size() * scale};
    const float gap = scale * KEEP_OUT_GAP;
    const float maxSlant = std::tan(glm::radians(MAX_TAIL_SLANT_DEGREES));
    const std::vector<Rect> keepOuts = KeepOuts(screen);
    std::vector<Rect> contents;
    for (const Rect& keepOut : keepOuts) {
        contents.push_back(Grown(keepOut, -scale * EDGE_DEPTH));
    }
    // What lies past the screen's edge is pointed at where it leaves the screen.
    screenPoint = glm::clamp(screenPoint, screen.Min + Vec2(1), screen.Max() - Vec2(1));
    const std::vector<Target> targets = TargetsFor(screenPoint, keepOuts, screen);

    struct Place {
        Vec2 Point{0};
        bool IsBelow = false;
        float X = 0;
        /// The bubble's rectangle ends here, toward the point.
        float Edge = 0;
        Vec2 Size{0};
        Wedge Tail;
        /// How far the point was moved, and how long the tail is.
        float Detour = std::numeric_limits<float>::infinity();
        float Covered = std::numeric_limits<float>::infinity();
        bool HidesContent = true;
    };
    Place best;
    // The widest first, so that a narrower bubble is taken only where it hides less.
    for (const Vec2 size : Sizes()) {
        const float minX = size.x / 2 + scale * SCREEN_PADDING;
        const float maxX = std::max(minX, screen.Size.x - minX);
        for (const auto& [point, moveCost] : targets) {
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
                    // The tail is at least as long as the body is far, and the wider that makes it, the nearer the
                    // body's middle it leaves.
                    const float reach = std::max(0.0f, size.x / 2 - scale * BODY_CORNER_RADIUS -
                                                           Wedge::WidthFor(std::abs(bodyEdge - point.y), scale) / 2);
                    for (const float x : xs) {
                        const float baseX = std::clamp(point.x, x - reach, x + reach);
                        if (std::abs(baseX - point.x) > maxSlant * std::abs(bodyEdge - point.y)) {
                            continue;
                        }
                        const Rect bubble{{x - size.x / 2, isBelow ? edge - size.y : edge}, size};
                        // A bubble pointing past a keep-out must not hide what it stands for.
                        if (moveCost > 0 && bubble.Contains(screenPoint)) {
                            continue;
                        }
                        float covered = moveCost + OFF_SCREEN_WEIGHT * (size.x * size.y - OverlapArea(bubble, screen));
                        for (const Rect& keepOut : keepOuts) {
                            covered += BUBBLE_WEIGHT * OverlapArea(bubble, Grown(keepOut, gap));
                        }
                        // The tail is sampled only where it can still make the place the best.
                        if (!best.HidesContent && covered > best.Covered) {
                            continue;
                        }
                        const Wedge tail = Wedge::Between(point, {baseX, bodyEdge}, sign, scale);
                        if (tail.Length() > scale * MAX_TAIL_LENGTH) {
                            continue;
                        }
                        const bool hidesContent =
                            std::ranges::any_of(contents, [&](const Rect& c) { return tail.Crosses(c, bubble); });
                        if (hidesContent && !best.HidesContent) {
                            continue;
                        }
                        covered +=
                            LONG_TAIL_WEIGHT * scale * std::max(0.0f, tail.Length() - scale * MODEST_TAIL_LENGTH);
                        for (const Rect& keepOut : keepOuts) {
                            covered += tail.Hidden(Grown(keepOut, gap), bubble, scale);
                        }
                        // Less than a pixel is rounding.
                        covered = covered < 1 ? 0 : covered + TAIL_AREA_WEIGHT * tail.Overlap(screen, bubble);
                        const bool isNearer =
                            std::abs(x - nearestX) < std::abs(best.X - std::clamp(best.Point.x, minX, maxX));
                        const bool isTied = covered == best.Covered;
                        const float detour = moved + tail.Length();
                        if (hidesContent < best.HidesContent || covered < best.Covered ||
                            (isTied && best.Size == size &&
                             (detour < best.Detour ||
                              (detour == best.Detour && isBelow == best.IsBelow && isNearer)))) {
                            best = {point, isBelow, x, edge, size, tail, detour, covered, hidesContent};
                        }
                    }
                }
            }
        }
    }
    tooltipUI->SetSizeDelta({best.Size.x / scale, tooltipUI->SizeDelta().y});
    Layout::RebuildNow(tooltipUI->GetNode());
    Flip(best.IsBelow);
    const float sign = best.IsBelow ? -1.0f : 1.0f;
    tooltipUI->GetNode().SetPosition({best.X, best.Edge + sign * best.Size.y / 2, 0});
    // The tail's node is mirrored with the bubble, and its tip turns about the point.
    const Vec2 toBase = (best.Tail.Base - best.Point) * Vec2(1, sign) / scale;
    tail->SetPosition({best.Point.x, best.Point.y - sign * scale * TAIL_Y_OFFSET, 0});
    tip->SetSizeDelta({best.Tail.Width / scale, glm::length(toBase)});
    tip->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(-toBase.x, toBase.y))});
}

// Each width is laid out to learn how tall its lines make the bubble.
std::vector<Vec2> TooltipService::Sizes() {
    const float scale = Canvas::ScaleFactor();
    std::vector<Vec2> sizes;
    for (int step = 0; step <= NARROWER_WIDTHS; ++step) {
        const float share = 1 - (1 - NARROWEST_SHARE) * static_cast<float>(step) / NARROWER_WIDTHS;
        tooltipUI->SetSizeDelta({_width * share, tooltipUI->SizeDelta().y});
        Layout::RebuildNow(tooltipUI->GetNode());
        sizes.push_back(tooltipUI->Size() * scale);
    }
    return sizes;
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
