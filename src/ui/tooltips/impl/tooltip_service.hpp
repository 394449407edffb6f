#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

/// The bubble is never deactivated; a hidden one is transparent. Its canvas must be an overlay.
class TooltipService final : public Component, public ITooltipService {
public:
    void Show(const TooltipContext& ctx) override;
    void Hide() override;

private:
    void OnCreate() override { group->SetAlpha(0); }
    void OnDisable() override { StopAnimations(); }
    void Update() override;

    void PointAt(Vec2 screenPoint);
    void StopAnimations();

    Ref<Text> title;
    Ref<Text> description;
    Ref<RectTransform> tooltipUI;
    Ref<RectTransform> canvas;
    Ref<Node> tail;
    Ref<Node> content;
    Ref<CanvasGroup> group;
    Tween _inSequence;
    Tween _outSequence;
    int64_t _frameOfShow = -1;
    KELMORA_COMPONENT(TooltipService, title, description, tooltipUI, canvas, tail, content, group)
};

} // namespace kelmora
