#pragma once

#include "engine/tween/tween.hpp"

namespace kelmora {

/// What bars and panels that slide past an edge have in common. Leave the node active in its template: it notes its
/// place when it is created, and then hides itself if `_startHidden`.
class EdgeSlider : public Component {
public:
    enum class Direction { Top, Bottom, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Top, Bottom, Left, Right)

    /// Also while it slides out.
    bool IsVisible() const { return GetNode().ActiveInHierarchy(); }

protected:
    /// Works out both positions, the hidden one that far from the anchors, and takes up the first of them.
    void Settle(Vec2 size);

    /// Each stops the slide before it, whose completion is then never called.
    Tween SlideIn();
    Tween SlideOut(std::function<void()> onComplete);
    void SnapTo(Vec2 position);

    Vec2 _startingPosition{0};
    Vec2 _hiddenPosition{0};

private:
    Vec2 HiddenPosition(Vec2 size) const;
    Tween SlideTo(Vec2 position);

    bool _startHidden = true;
    float _duration = 0.4f;
    Ease _easing = Ease::OutBack;
    Direction _direction = Direction::Top;
    Tween _slide;
    KELMORA_COMPONENT(EdgeSlider, _startHidden, _duration, _easing, _direction)
};

} // namespace kelmora
