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
constexpr float TAIL_CLAMP = 70;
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

/// The point itself, or, when a keep-out hides it, the nearest place on each edge of that keep-out that is on screen
/// and hidden by no other, where the tail can be seen.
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
    if (points.empty()) {
        points.push_back({point.x, around.Min.y > 0 ? around.Min.y : around.Max().y});
    }
    return points;
}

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

// Above the point as long as that covers nothing, else wherever the bubble and its tail cover the least of the
// keep-outs and of what lies beyond the screen: beside the point, or farther from it, just past the edge of a keep-out,
// with the tail grown to reach back to the point; at a tie, with the shortest tail and closest to the point. A point
// behind a keep-out is moved to the edge of it from which the tail covers least. The tail flips with the bubble and
// bends toward the point.
void TooltipService::PointAt(Vec2 screenPoint) {
    const float scale = Canvas::ScaleFactor();
    const Vec2 size = tooltipUI->Size() * scale;
    const Rect screen{Vec2(0), canvas->Size() * scale};
    const float minX = size.x / 2 + scale * SCREEN_PADDING;
    const float maxX = std::max(minX, screen.Size.x - minX);
    const float gap = scale * KEEP_OUT_GAP;
    const float tipWidth = scale * tip->SizeDelta().x;
    const std::vector<Rect> keepOuts = KeepOuts(screen);

    struct Place {
        Vec2 Point{0};
        bool IsBelow = false;
        float X = 0;
        float Length = 0;
        /// How far the point was moved, and the tail grown.
        float Detour = std::numeric_limits<float>::infinity();
        float Covered = std::numeric_limits<float>::infinity();
    };
    Place best;
    for (const Vec2 point : PointsInSight(screenPoint, keepOuts, screen)) {
        const float nearestX = std::clamp(point.x, minX, maxX);
        const float reach = std::max(scale * TAIL_CLAMP, std::abs(point.x - nearestX));
        // Beside its nearest place, the bubble may stand clear of each keep-out, or as far aside as the tail reaches.
        std::vector<float> xs{nearestX};
        for (const float x : {point.x - reach, point.x + reach}) {
            xs.push_back(std::clamp(x, minX, maxX));
        }
        // And farther from its point than the tail reaches by itself: past each keep-out's edge on its side.
        std::vector<float> lengthsAbove{0};
        std::vector<float> lengthsBelow{0};
        for (const Rect& keepOut : keepOuts) {
            for (const float x : {keepOut.Min.x - gap - size.x / 2, keepOut.Max().x + gap + size.x / 2}) {
                if (x >= minX && x <= maxX && std::abs(x - point.x) <= reach) {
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
                for (const float x : xs) {
                    const Rect bubble{{x - size.x / 2, isBelow ? edge - size.y : edge}, size};
                    // The part of the tail grown beyond the bubble, as far aside as it bends, ends at the first
                    // keep-out in its way, which then stands for the point.
                    const float tailX = std::clamp(point.x, x - scale * TAIL_CLAMP, x + scale * TAIL_CLAMP);
                    float tipY = point.y;
                    for (const Rect& keepOut : keepOuts) {
                        const Rect around = Grown(keepOut, gap);
                        const bool isInLine =
                            around.Min.x < tailX + tipWidth / 2 && tailX - tipWidth / 2 < around.Max().x;
                        const float near = isBelow ? around.Min.y : around.Max().y;
                        if (isInLine && sign * (near - edge) <= 0 && sign * (near - tipY) > 0) {
                            tipY = near;
                        }
                    }
                    const Rect grown{{tailX - tipWidth / 2, std::min(edge, tipY)}, {tipWidth, std::abs(tipY - edge)}};
                    float covered = size.x * size.y - OverlapArea(bubble, screen);
                    for (const Rect& keepOut : keepOuts) {
                        covered += OverlapArea(bubble, Grown(keepOut, gap)) + OverlapArea(grown, keepOut);
                    }
                    // Less than a pixel is rounding.
                    covered = covered < 1 ? 0 : covered;
                    const bool isNearer =
                        std::abs(x - nearestX) < std::abs(best.X - std::clamp(best.Point.x, minX, maxX));
                    const bool isTied = covered == best.Covered;
                    const float detour = moved + std::abs(point.y - tipY) + length;
                    if (covered < best.Covered || (isTied && detour < best.Detour) ||
                        (isTied && detour == best.Detour && isBelow == best.IsBelow && isNearer)) {
                        best = {{point.x, tipY}, isBelow, x, std::abs(tipY - edge), detour, covered};
                    }
                }
            }
        }
    }
    Flip(best.IsBelow);
    const float sign = best.IsBelow ? -1.0f : 1.0f;
    tooltipUI->GetNode().SetPosition({best.X, best.Point.y + sign * (best.Length + size.y / 2), 0});

    tip->SetSizeDelta({tip->SizeDelta().x, _tipLength + best.Length / scale});
    tail->SetPosition({best.Point.x, best.Point.y - sign * scale * TAIL_Y_OFFSET, 0});
    Vec3 onBubble = tail->LocalPosition();
    onBubble.x = std::clamp(onBubble.x, -TAIL_CLAMP, TAIL_CLAMP);
    tail->SetLocalPosition(onBubble);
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
