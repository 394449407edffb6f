/*
 * Makes tweens for the looks of UI and mesh components. Each factory pairs a getter with a setter
 * of one component and passes them to `Property` with the end value and the length in seconds.
 * Overloads of `Fade` and `Tint` are told apart by the type of the reference alone.
 */
#include "engine/render/mesh_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"

namespace kelmora {

Tween Tween::Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tween::Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::FillAmount(const Ref<Image>& image, float to, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tween::FontSize(const Ref<Text>& text, float to, float seconds) {
    return Property(text, &Text::FontSize, &Text::SetFontSize, to, seconds);
}

// Each step goes through the public setter, so whatever `SetValue` does besides storing the number
// happens during the tween too.
Tween Tween::SliderValue(const Ref<Slider>& slider, float to, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

// `to` is in the units of `NormalizedPosition`, not a distance in the content.
Tween Tween::Scroll(const Ref<ScrollView>& view, float to, float seconds) {
    return Property(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, seconds);
}

Tween Tween::Fade(const Ref<MeshRenderer>& renderer, float alpha, float seconds) {
    return Property(renderer, &MeshRenderer::Alpha, &MeshRenderer::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(const Ref<MeshRenderer>& renderer, Color to, float seconds) {
    return Property(renderer, &MeshRenderer::GetColor, &MeshRenderer::SetColor, to, seconds);
}

Tween Tween::Emission(const Ref<MeshRenderer>& renderer, Color to, float seconds) {
    return Property(renderer, &MeshRenderer::Emission, &MeshRenderer::SetEmission, to, seconds);
}

Tween Tween::MaterialColor(const Ref<MeshRenderer>& renderer, std::string property, Color to, float seconds) {
    // Both lambdas hold their own copy of the name, since they are called after this function has
    // returned. They ask for `OwnMaterial` on each call, so no reference to a material is kept
    // from one frame to the next.
    const auto get = [property](MeshRenderer& owner) { return owner.OwnMaterial().GetColor(property); };
    const auto set = [property](MeshRenderer& owner, Color color) { owner.OwnMaterial().SetColor(property, color); };
    return Property(renderer, get, set, to, seconds);
}

} // namespace kelmora
