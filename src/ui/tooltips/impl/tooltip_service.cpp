#include "ui/tooltips/impl/tooltip_service.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas.hpp"

namespace kelmora {

namespace {

// Lengths are canvas units.
constexpr float TAIL_Y_OFFSET = 21.5f;
constexpr float TAIL_CLAMP = 70;
constexpr float SCREEN_PADDING = 10;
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

void TooltipService::PointAt(Vec2 screenPoint) {
    const float scale = Canvas::ScaleFactor();
    const Vec2 half = tooltipUI->Size() / 2.0f;
    const float margin = half.x + SCREEN_PADDING;
    const float x = std::clamp(screenPoint.x, scale * margin, scale * std::max(margin, canvas->Size().x - margin));
    tooltipUI->GetNode().SetPosition({x, screenPoint.y + scale * half.y, 0});

    tail->SetPosition({screenPoint.x, screenPoint.y - scale * TAIL_Y_OFFSET, 0});
    Vec3 onBubble = tail->LocalPosition();
    onBubble.x = std::clamp(onBubble.x, -TAIL_CLAMP, TAIL_CLAMP);
    tail->SetLocalPosition(onBubble);
}

void TooltipService::StopAnimations() {
    _inSequence.Kill();
    _outSequence.Kill();
}

} // namespace kelmora
