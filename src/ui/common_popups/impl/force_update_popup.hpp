#pragma once

#include "ui/common_popups/force_update_popup_context.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Sends the player to the store. It has no way out.
class ForceUpdatePopup final : public Popup<ForceUpdatePopupContext> {
private:
    void OnContextSet(std::shared_ptr<ForceUpdatePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    Ref<FancyTextController> _subtitle;
    Ref<Button> _updateButton;
    KELMORA_COMPONENT(ForceUpdatePopup, _subtitle, _updateButton)
};

} // namespace kelmora
