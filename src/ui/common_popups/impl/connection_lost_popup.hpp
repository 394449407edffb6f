/*
 * Ties one retry button to a ping of the API that the context carries.
 */
#pragma once

#include "ui/common_popups/connection_lost_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Stays until a retry reaches the backend.
class ConnectionLostPopup final : public Popup<ConnectionLostPopupContext> {
private:
    void OnContextSet(std::shared_ptr<ConnectionLostPopupContext> /*context*/) override {}
    void OnShow() override;
    Task<> OnHide() override;
    // Empty, so that a request to close leaves the popup open.
    void OnCloseButtonClicked() override {}

    Task<> OnRetryButtonClicked();
    // False also when the call throws, so the retry handler needs no error case of its own.
    Task<bool> Ping();

    Ref<Button> button;
    KELMORA_COMPONENT(ConnectionLostPopup, button)
};

} // namespace kelmora
