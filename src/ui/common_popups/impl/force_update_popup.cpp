/*
 * Fills in the subtitle when the context arrives, and links the button to the store only while the
 * popup is shown.
 */
#include "ui/common_popups/impl/force_update_popup.hpp"

#include "engine/ui/button.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/platform.hpp"

namespace kelmora {

void ForceUpdatePopup::OnContextSet(std::shared_ptr<ForceUpdatePopupContext> context) {
    _subtitle->SetText(context->Subtitle());
}

void ForceUpdatePopup::OnShow() {
    // The address is worked out at the tap.
    _updateButton->Clicked.Add(this, [this] { Platform::Get<IDesktop>()->OpenUrl(Ctx->StoreUrl()); });
}

Task<> ForceUpdatePopup::OnHide() {
    _updateButton->Clicked.Clear();
    co_return;
}

} // namespace kelmora
