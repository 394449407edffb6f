#pragma once

#include "engine/ui/button.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/controls/loading_spinner.hpp"

namespace kelmora {

/// A button that shows a spinner for its text, and takes no taps, while it works. It always comes back from being
/// hidden ready for use.
class LoadingSpinnerButton final : public Component {
public:
    void StartLoading();
    void StopLoading();
    void SetButtonText(const std::string& text) { _buttonText->SetText(text); }

    Signal<> onClick;

private:
    void OnCreate() override { _button->Clicked.Add(this, &LoadingSpinnerButton::OnClick); }
    void OnEnable() override { StopLoading(); }
    void OnDisable() override { StopLoading(); }

    void OnClick() { onClick.Raise(); }

    Ref<Button> _button;
    Ref<LoadingSpinner> _loadingSpinner;
    Ref<FancyTextController> _buttonText;
    KELMORA_COMPONENT(LoadingSpinnerButton, _button, _loadingSpinner, _buttonText)
};

} // namespace kelmora
