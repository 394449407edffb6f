/*
 * Derives one side of a rectangle from the other, or both from the parent's size, whenever a
 * setter or a component event calls for it. A ratio that is zero, negative or not finite leaves
 * the rectangle alone.
 */
#include "engine/ui/layout/aspect_fitter.hpp"

namespace kelmora {

void AspectFitter::SetRatio(float ratio) {
    _ratio = ratio;
    Fit();
}

void AspectFitter::SetMode(AspectMode mode) {
    _mode = mode;
    Fit();
}

void AspectFitter::Fit() {
    const bool hasRatio = std::isfinite(_ratio) && _ratio > 0;
    // Resizing below can lead back here through `OnRectChanged`; the flag ends that recursion.
    if (!Enabled() || !hasRatio || _isFitting) {
        return;
    }
    RectTransform& rect = GetRect();
    _isFitting = true;
    if (_mode == AspectMode::WidthControlsHeight) {
        rect.SetHeight(rect.Size().x / _ratio);
    } else if (_mode == AspectMode::HeightControlsWidth) {
        rect.SetWidth(rect.Size().y * _ratio);
    } else if (_mode != AspectMode::None) {
        FitToParent();
    }
    _isFitting = false;
}

// Being stretched over the parent is what brings the parent's changes here.
void AspectFitter::FitToParent() {
    const Node* parent = GetNode().ParentOrNull();
    if (!parent || !parent->RectOrNull()) {
        return;
    }
    const Vec2 room = parent->GetRect().Size();
    const float widthAtFullHeight = room.y * _ratio;
    // In a parent of 200 by 100 with ratio 1, the width at full height is 100: fitting gives 100
    // by 100, enveloping 200 by 200.
    const float width =
        _mode == AspectMode::FitInParent ? std::min(room.x, widthAtFullHeight) : std::max(room.x, widthAtFullHeight);
    RectTransform& rect = GetRect();
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSize({width, width / _ratio});
}

} // namespace kelmora
