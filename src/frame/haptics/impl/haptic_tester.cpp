/*
 * Connects sliders, buttons and labels to one haptic definition that all the handlers share.
 * Creation shows the starting values and subscribes; after that each slider writes its own field,
 * and playing or saving hands over the definition as it stands at that moment. No control changes
 * the loop count, which stays at 1.
 */
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

/// Lets a developer tune a vibration with sliders, try it, and make it the game's light tick until the next start.
class HapticTester final : public Component {
    struct Control {
        // The type needs its namespace because the member has the same name.
        Ref<kelmora::Slider> Slider;
        Ref<Text> Label;
        KELMORA_MEMBERS(Control, Slider, Label)
    };

    void OnCreate() override {
        Bind(_time, "Time", &HapticDefinition::Time);
        Bind(_amplitude, "Amplitude", &HapticDefinition::Amplitude);
        Bind(_frequency, "Frequency", &HapticDefinition::Frequency);
        Bind(_intensity, "Intensity", &HapticDefinition::Intensity);
        ShowTransient();
        _transientButton->Clicked.Add(this, &HapticTester::ToggleTransient);
        _playButton->Clicked.Add(this, &HapticTester::Play);
        _saveButton->Clicked.Add(this, &HapticTester::Save);
    }

    // The pointer to member tells which field a slider drives, so one function serves all four.
    void Bind(const Control& control, std::string_view name, float HapticDefinition::* member) {
        // The lambda outlives this call, so it holds its own reference to the label. The name is
        // only a view, which lasts because the callers pass string literals.
        const auto store = [this, label = control.Label, name, member](float value) {
            _definition.*member = value;
            label->SetText(fmt::format("{} ({})", name, value));
        };
        // The slider is set before the handler is subscribed, so the direct call below is what
        // fills in the label at the start.
        control.Slider->SetValue(_definition.*member);
        store(_definition.*member);
        control.Slider->ValueChanged.Add(this, store);
    }

    void ToggleTransient() {
        _definition.IsTransient = !_definition.IsTransient;
        ShowTransient();
    }

    void ShowTransient() { _transientText->SetText(fmt::format("Transient: {}", BoolText(_definition.IsTransient))); }
    void Play() { Services::Get<IHapticService>()->Play(_definition); }
    // The service stores a copy, so later slider moves leave the light preset alone until the next
    // save.
    void Save() { Services::Get<IHapticService>()->SetHapticForPreset(HapticPreset::Light, _definition); }

    // A transient of 0.02 seconds, with amplitude, frequency, intensity and loops at 1.
    HapticDefinition _definition{0.02f, 1, 1, 1, 1, true};
    Control _time;
    Control _amplitude;
    Control _frequency;
    Control _intensity;
    Ref<Text> _transientText;
    Ref<Button> _transientButton;
    Ref<Button> _playButton;
    Ref<Button> _saveButton;
    KELMORA_COMPONENT(HapticTester, _time, _amplitude, _frequency, _intensity, _transientText, _transientButton,
                      _playButton, _saveButton)
};

} // namespace kelmora
