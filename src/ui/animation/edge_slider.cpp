/*
 * Moves a node between its resting place and one past an edge, with one tween at a time. `Settle`
 * has to run first, since it records the two positions that the slides aim for. Each new slide or
 * snap kills the tween before it.
 */
#include "ui/animation/edge_slider.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

void EdgeSlider::Settle(Vec2 size) {
    _startingPosition = GetRect().AnchoredPosition();
    // The left and right cases reuse the resting y, so the line above must come first.
    _hiddenPosition = HiddenPosition(size);
    SnapTo(_startHidden ? _hiddenPosition : _startingPosition);
    SetActive(!_startHidden);
}

Tween EdgeSlider::SlideIn() {
    SetActive(true);
    return SlideTo(_startingPosition);
}

Tween EdgeSlider::SlideOut(std::function<void()> onComplete) {
    return SlideTo(_hiddenPosition).OnComplete([this, onComplete = std::move(onComplete)] {
        // The node is off before the callback runs, so a callback that slides it in again is not
        // undone.
        SetActive(false);
        if (onComplete) {
            onComplete();
        }
    });
}

void EdgeSlider::SnapTo(Vec2 position) {
    _slide.Kill();
    GetRect().SetAnchoredPosition(position);
}

Vec2 EdgeSlider::HiddenPosition(Vec2 size) const {
    switch (_direction) {
    case Direction::Top: return {0, size.y};
    case Direction::Bottom: return {0, -size.y};
    case Direction::Left: return {-size.x, _startingPosition.y};
    case Direction::Right: return {size.x, _startingPosition.y};
    }
    return _startingPosition;
}

Tween EdgeSlider::SlideTo(Vec2 position) {
    _slide.Kill();
    _slide = Tween::AnchoredMove(this, position, _duration).Eased(_easing);
    return _slide;
}

} // namespace kelmora
