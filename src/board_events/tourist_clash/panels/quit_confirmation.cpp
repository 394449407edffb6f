/*
 * Shows the prize at stake and turns its two buttons into one answer on the context's signal, true
 * to quit and false to stay. The buttons are bound only while the panel is enabled, and the
 * context must be set before either is clicked.
 */
#include "board_events/tourist_clash/panels/quit_confirmation.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "frame/presentation/int_extensions.hpp"

namespace kelmora {

void QuitConfirmation::SetContext(std::shared_ptr<QuitConfirmationContext> context) {
    _context = std::move(context);
    _prizeText->SetText(IntExtensions::ToMoneyPresentation(_context->PrizeAmount));
}

void QuitConfirmation::OnEnable() {
    _stayButton->Clicked.Add(this, &QuitConfirmation::OnCloseButtonClicked);
    _quitButton->Clicked.Add(this, &QuitConfirmation::OnQuitButtonClicked);
}

void QuitConfirmation::OnDisable() {
    _stayButton->Clicked.Clear();
    _quitButton->Clicked.Clear();
}

void QuitConfirmation::OnCloseButtonClicked() {
    _context->ButtonClicked.Raise(false);
}

void QuitConfirmation::OnQuitButtonClicked() {
    _context->ButtonClicked.Raise(true);
}

} // namespace kelmora
