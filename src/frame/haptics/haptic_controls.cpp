/*
 * Plays a haptic preset whenever a button is clicked or a slider changes, through a subscription
 * made at creation.
 */
#include "frame/haptics/haptic_controls.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void HapticButton::OnCreate() {
    if (!_button) {
        _button = GetNode().Get<Button>();
    }
    _button->Clicked.Add(this, &HapticButton::Play);
}

void HapticButton::Play() {
    // Looked up at each click, so the service need not be registered when the node is created.
    Services::Get<IHapticService>()->Play(_hapticPreset);
}

void HapticSlider::OnCreate() {
    if (!_slider) {
        _slider = GetNode().Get<Slider>();
    }
    _slider->ValueChanged.Add(this, &HapticSlider::Play);
}

void HapticSlider::Play() {
    Services::Get<IHapticService>()->Play(_hapticPreset);
}

} // namespace kelmora
