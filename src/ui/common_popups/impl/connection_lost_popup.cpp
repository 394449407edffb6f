/*
 * Pings the backend on each tap of the retry button and closes the popup once a ping succeeds. The
 * button is disabled for the whole attempt, so two attempts cannot overlap within one showing.
 */
#include "ui/common_popups/impl/connection_lost_popup.hpp"

#include "backend/api/common_api.hpp"
#include "backend/api/vantoro_api.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr double RETRY_PAUSE_SECONDS = 3;

} // namespace

void ConnectionLostPopup::OnShow() {
    button->Clicked.Add(this, &ConnectionLostPopup::OnRetryButtonClicked);
    button->SetInteractable(true);
}

Task<> ConnectionLostPopup::OnHide() {
    button->Clicked.Clear();
    co_return;
}

Task<> ConnectionLostPopup::OnRetryButtonClicked() {
    // Remembered because the popup may be hidden, or shown anew, during the waits below. A late
    // attempt must not enable or close a later showing.
    const int showing = Showing();
    button->SetInteractable(false);
    const bool isOnline = co_await Ping();
    if (!isOnline) {
        // A failed attempt keeps the button disabled for 3 more seconds, which spaces out the
        // retries.
        co_await Wait::RealSeconds(RETRY_PAUSE_SECONDS);
    }
    if (showing != Showing() || !Ctx) {
        co_return;
    }
    button->SetInteractable(true);
    if (isOnline) {
        Close();
    }
}

Task<bool> ConnectionLostPopup::Ping() {
    // Held locally, so the API outlives a context that is dropped during the call.
    const std::shared_ptr<IVantoroApi> api = Ctx->VantoroApi;
    try {
        co_return co_await api->Common().Ping();
    } catch (const std::exception& error) {
        Logger().Error(error);
    }
    co_return false;
}

} // namespace kelmora
