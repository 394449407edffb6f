#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Image;
class Text;

/// A pin that pops up from its place each time it is enabled.
class GeoMapPin : public Component {
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> _image;
    Ref<Image> _shadow;
    Tween _sequence;
    Vec3 _initShadowScale{1};
    KELMORA_COMPONENT(GeoMapPin, _image, _shadow)
};

/// A pin with its place's name.
class GeoMapDistancePin final : public GeoMapPin {
public:
    void SetTitle(std::string text) const;

private:
    Ref<Text> _title;
    KELMORA_COMPONENT(GeoMapDistancePin, _title)
};

} // namespace kelmora
