/*
 * Switches the spinner, the button and its text together, so whatever one method sets the other
 * has to set back.
 */
#include "ui/controls/loading_spinner_button.hpp"

namespace kelmora {

void LoadingSpinnerButton::StartLoading() {
    _loadingSpinner->StartLoading();
    _button->SetInteractable(false);
    _buttonText->SetTextActive(false);
}

void LoadingSpinnerButton::StopLoading() {
    _loadingSpinner->StopLoading();
    _button->SetInteractable(true);
    _buttonText->SetTextActive(true);
}

} // namespace kelmora
