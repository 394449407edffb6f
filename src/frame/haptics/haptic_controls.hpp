#pragma once

#include "engine/scene/component.hpp"
#include "frame/haptics/haptic_service.hpp"

namespace kelmora {

class Button;
class Slider;

/// Vibrates when a button is clicked: its own node's, unless another is given.
class HapticButton final : public Component {
    void OnCreate() override;
    void Play();

    Ref<Button> _button;
    HapticPreset _hapticPreset = HapticPreset::Light;
    KELMORA_COMPONENT(HapticButton, Optional(_button), _hapticPreset)
};

/// Vibrates at each change of a slider's value: its own node's, unless another is given.
class HapticSlider final : public Component {
    void OnCreate() override;
    void Play();

    Ref<Slider> _slider;
    HapticPreset _hapticPreset = HapticPreset::Selection;
    KELMORA_COMPONENT(HapticSlider, Optional(_slider), _hapticPreset)
};

} // namespace kelmora
