#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

/// The bubble is never deactivated; a hidden one is transparent. Its canvas must be an overlay. Each show looks through
/// the scenes for the `TooltipKeepOut` rectangles that the bubble should not cover.
class TooltipService final : public Component, public ITooltipService {
public:
    void Show(const TooltipContext& ctx) override;
    void Hide() override;

private:
    void OnCreate() override;
    void OnDisable() override { StopAnimations(); }
    void Update() override;

    void PointAt(Vec2 screenPoint);
    /// In pixels, for each width that the bubble may take, its own first.
    std::vector<Vec2> Sizes();
    void Flip(bool isBelow);
    void StopAnimations();

    Ref<Text> title;
    Ref<Text> description;
    Ref<RectTransform> tooltipUI;
    Ref<RectTransform> canvas;
    Ref<Node> tail;
    /// The tail's picture, turned toward the point and grown when the bubble stands farther from it.
    Ref<RectTransform> tip;
    /// Mirrored, with the tail, when the bubble hangs below its point.
    Ref<Node> frame;
    Ref<Node> content;
    Ref<CanvasGroup> group;
    Tween _inSequence;
    Tween _outSequence;
    int64_t _frameOfShow = -1;
    /// The bubble's own width, in canvas units.
    float _width = 0;
    bool _isBelow = false;
    KELMORA_COMPONENT(TooltipService, title, description, tooltipUI, canvas, tail, tip, frame, content, group)
};

} // namespace kelmora
