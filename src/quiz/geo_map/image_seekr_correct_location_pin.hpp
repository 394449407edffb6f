#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class CanvasGroup;
class RawImage;
class Text;
class Texture;

struct ImageSeekrCorrectPinContext {
    std::shared_ptr<Texture> Image;
    std::string Label;
    /// The map, within which the tooltip stays.
    Ref<RectTransform> BoundsRect;
};

/// The pin on the right place of a picture question. Its tooltip shows the picture and the name, slides sideways near
/// the map's edges, and hangs below the pin when there is no room above.
class ImageSeekrCorrectLocationPin final : public Component, public IContextDependant<ImageSeekrCorrectPinContext> {
public:
    void SetContext(std::shared_ptr<ImageSeekrCorrectPinContext> context) override;
    void UpdateTooltipPosition() const;

private:
    void OnEnable() override;

    Ref<RawImage> _image;
    Ref<Text> _label;
    Ref<CanvasGroup> _tooltip;
    Ref<RectTransform> _tooltipTail;
    Ref<RectTransform> _pinImage;
    Ref<RectTransform> _container;
    Tween _sequence;
    KELMORA_COMPONENT(ImageSeekrCorrectLocationPin, _image, _label, _tooltip, _tooltipTail, _pinImage)
};

} // namespace kelmora
