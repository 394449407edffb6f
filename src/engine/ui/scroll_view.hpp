#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/placement.hpp"

namespace kelmora {

/// Lets its content be dragged and flung along one axis, and springs it back from beyond its ends. The content's parent
/// is the viewport, which usually has a `Mask`. Content that fits rests where its pivot puts it.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const { return _content->GetNode().Parent()->GetRect(); }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Both settle pending layouts first.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { _velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The content's positions at which its two ends meet the viewport's.
    struct Travel {
        float Min;
        float Max;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void Coast(float seconds);
    Travel Limits() const;
    float Offset() const;
    void SetOffset(float offset);

    Ref<RectTransform> _content;
    Axis _axis = Axis::Vertical;
    bool _isElastic = true;
    bool _isDragging = false;
    float _velocity = 0;
    float _previousOffset = 0;
    /// From the pointer to the content's position, when the drag began.
    float _grip = 0;
    KELMORA_COMPONENT(ScrollView, Named("Content", _content), Named("Axis", _axis), Named("Elastic", _isElastic))
};

} // namespace kelmora
