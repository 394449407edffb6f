/*
 * Shows the store button while the feature is on and passes a press, with the holder's entry point
 * type, to the callback from the context.
 */
#include "player/store/store_entry_point.hpp"

#include "engine/ui/button.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void StoreEntryPoint::SetContext(StoreEntryPointContext context) {
    _context = std::move(context);
    SetActive(_context.IsStoreFeatureEnabled);
}

void StoreEntryPoint::OnEnable() {
    _goToStoreButton->Clicked.Add(this, &StoreEntryPoint::OnPressed);
}

void StoreEntryPoint::OnDisable() {
    _goToStoreButton->Clicked.Clear();
}

void StoreEntryPoint::OnPressed() {
    // A copy, so the callback survives even if it sets a new context while running.
    const auto onPressed = _context.OnStoreButtonPressed;
    if (Services::Get<IInteractionLimiter>()->TryInteract() && onPressed) {
        onPressed(_context.EntryPointType);
    }
}

} // namespace kelmora
