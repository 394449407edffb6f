/*
 * Animates a map pin's image and shadow side by side whenever the pin is enabled.
 */
#include "quiz/geo_map/geo_map_pin.hpp"

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float SHADOW_FADE_SECONDS = 0.5f;
constexpr float SHADOW_OPACITY = 0.3f;

} // namespace

void GeoMapPin::OnCreate() {
    // Taken once at creation, because during the animation the shadow's height is not its full
    // one.
    _initShadowScale = _shadow->GetNode().LocalScale();
}

void GeoMapPin::OnEnable() {
    // Ends an unfinished run, so that two sequences don't drive the same images.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Join(Tween::Scale(_image, 1.0f, POP_SECONDS).From(0.0f).Eased(Ease::OutBack))
                    .Join(Tween::ScaleY(_shadow, _initShadowScale.y, POP_SECONDS).From(0.0f).Eased(Ease::OutBack))
                    .Join(Tween::Fade(_shadow, SHADOW_OPACITY, SHADOW_FADE_SECONDS).From(0.0f));
}

void GeoMapDistancePin::SetTitle(std::string text) const {
    _title->SetText(std::move(text));
}

} // namespace kelmora
