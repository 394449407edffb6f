/*
 * Two tasks for the background worker that restore the connection to the backend: one
 * authenticates until that has worked, the other reacts while the game is offline. They keep no
 * state of their own and look up their services on each run.
 */
#include "backend/api/impl/background_tasks.hpp"

#include "backend/api/common_api.hpp"
#include "backend/network/network_service.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "frame/time/unix_time.hpp"
#include "player/user/ix_user_service.hpp"
#include "ui/common_popups/connection_lost_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {
namespace {

constexpr int FIVE_MINUTES_IN_SECONDS = UnixTime::MinutesInSeconds(5);

} // namespace

Task<> RefreshAuthenticatedStatusBackgroundTask::Run() {
    const auto api = Services::Get<IVantoroApi>();
    // Success is noticed on the run after it, which takes the task off the worker. A failed or
    // unreadable answer changes nothing, so the task stays for another try.
    if (api->IsAuthenticated()) {
        Services::Get<IBackgroundWorker>()->RemoveTask(*this);
        co_return;
    }
    const std::optional<std::string> userId = Services::Get<IIxUserService>()->GetUserId();
    try {
        const TaskResult<std::string> result = co_await api->Common().Authenticate(userId);
        if (result.IsSuccessful) {
            api->SetAuthenticated(result.Content);
        }
    } catch (const JsonError& error) {
        Logger().Error("#Networking# The authentication answer can't be read.", error);
    }
}

Task<> RefreshOnlineStatusBackgroundTask::Run() {
    const auto network = Services::Get<INetworkService>();
    if (network->IsOnline()) {
        co_return;
    }
    const auto api = Services::Get<IVantoroApi>();
    // With the last success 120 seconds ago it pings; from 300 seconds on it shows the popup
    // instead, unless another popup is open.
    if (network->SecondsSinceLastSuccessfulRequest() < FIVE_MINUTES_IN_SECONDS) {
        co_await api->Common().Ping();
    } else if (const auto popups = Services::Get<IPopupManager>(); !popups->IsAnyPopupActive()) {
        popups->Show(std::make_shared<ConnectionLostPopupContext>(api.Shared()), true);
    }
}

} // namespace kelmora
