/*
 * Fills the pin's picture and label, then places its tooltip by comparing the pin's position with
 * the size of the map rectangle. SetContext stores that rectangle before it calls
 * UpdateTooltipPosition, which reads it, so a later call to that method needs a context set first.
 * OnEnable handles only the opening animation and leaves the position alone.
 */
#include "quiz/geo_map/image_seekr_correct_location_pin.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raw_image.hpp"

namespace kelmora {

namespace {

constexpr float EDGE_MARGIN = 10;
constexpr float OPEN_DELAY = 0.5f;
constexpr float OPEN_SECONDS = 0.5f;

} // namespace

void ImageSeekrCorrectLocationPin::SetContext(std::shared_ptr<ImageSeekrCorrectPinContext> context) {
    _image->SetTexture(Require(context).Image);
    _label->SetText(context->Label);
    _container = context->BoundsRect;
    UpdateTooltipPosition();
}

void ImageSeekrCorrectLocationPin::UpdateTooltipPosition() const {
    RectTransform& tooltip = _tooltip->GetRect();
    const Vec2 pin = GetRect().AnchoredPosition();
    const Vec2 size = tooltip.Size();
    const Vec2 tail = _tooltipTail->Size();
    const float pinHeight = _pinImage->Size().y;

    // Both tests take pin.x as measured from the container's left edge, with the tooltip centred
    // on the pin.
    const float left = pin.x - size.x / 2;
    const float overflow = pin.x + size.x / 2 - _container->Size().x;
    const float tailReach = size.x / 2 - tail.x;
    float tooltipX = 0;
    float tailX = 0;
    if (left < 0) {
        // With the pin at 30 and a tooltip 100 wide, left is -20, so the tooltip moves 30 right
        // and its edge lands at 10. The tail moves back by the same 30, but no further than
        // tailReach.
        tooltipX = EDGE_MARGIN - left;
        tailX = std::max(left - EDGE_MARGIN, -tailReach);
    } else if (overflow > 0) {
        tooltipX = -(overflow + EDGE_MARGIN);
        tailX = std::min(overflow, tailReach);
    }

    const bool hangsBelow = pin.y + pinHeight + size.y + tail.y > _container->Size().y;
    tooltip.SetPivot({0.5f, hangsBelow ? 1 : 0});
    tooltip.SetAnchoredPosition({tooltipX, hangsBelow ? -tail.y : tail.y + pinHeight});
    // Turning about the middle of its upper edge flips the tail from hanging under that edge to
    // standing on it.
    _tooltipTail->SetPivot({0.5f, 1});
    _tooltipTail->SetAnchoredPosition({tailX, hangsBelow ? size.y : 0});
    _tooltipTail->GetNode().SetLocalEuler({0, 0, hangsBelow ? 180 : 0});
}

void ImageSeekrCorrectLocationPin::OnEnable() {
    // Ends an earlier run, so that two sequences never drive the same tooltip after a quick
    // disable and enable.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Join(Tween::Fade(_tooltip, 1, OPEN_SECONDS).From(0.0f))
                    .Join(Tween::ScaleY(_tooltip, 1, OPEN_SECONDS).From(0.0f).Eased(Ease::OutBack))
                    .Delayed(OPEN_DELAY);
}

} // namespace kelmora
