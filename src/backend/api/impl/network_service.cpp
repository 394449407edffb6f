/*
 * Tracks how long ago the backend last answered with success. RegisterRequest updates the failure
 * count and that time, which are atomic so that threads can share them. Now and then it also
 * queues a save on the main thread, and the constructor of the next run starts from the saved
 * time.
 */
#include "backend/api/impl/network_service.hpp"

#include "engine/math/math.hpp"
#include "frame/background/main_thread_dispatcher.hpp"
#include "frame/core/constants.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/settings/settings_store.hpp"

namespace kelmora {
namespace {

constexpr int ONLINE_WINDOW_SECONDS = 60;
constexpr int SAVE_INTERVAL_SECONDS = 10;

} // namespace

NetworkService::NetworkService()
    : _lastSuccessfulRequestTime(Settings().GetInt(Constants::SettingsKeys::LastSuccessfulRequestTimeKey)) {}

bool NetworkService::IsOnline() const {
    // At 59 seconds since the last success this is true, at 60 false.
    return SecondsSinceLastSuccessfulRequest() < ONLINE_WINDOW_SECONDS;
}

int NetworkService::SecondsSinceLastSuccessfulRequest() const {
    return TruncateToInt(static_cast<double>(UnixTime::Seconds()) - _lastSuccessfulRequestTime);
}

void NetworkService::RegisterRequest(bool isSuccess) {
    if (!isSuccess) {
        ++_failedRequestCount;
        return;
    }
    const int now = UnixTime::Seconds();
    _failedRequestCount = 0;
    _lastSuccessfulRequestTime = now;

    int lastSave = _lastSaveSeconds;
    // After a save at second 100, a success at 110 doesn't save and one at 111 does. Of several
    // threads that get here together, the exchange lets one through.
    if (now - lastSave > SAVE_INTERVAL_SECONDS && _lastSaveSeconds.compare_exchange_strong(lastSave, now)) {
        MainThreadDispatcher::Enqueue([weak = weak_from_this()] {
            // The queued save must not keep the service alive, nor run once it is gone.
            if (const auto self = weak.lock()) {
                self->Save();
            }
        });
    }
}

void NetworkService::Save() const {
    Settings().SetInt(Constants::SettingsKeys::LastSuccessfulRequestTimeKey, _lastSuccessfulRequestTime);
    Settings().Save();
}

} // namespace kelmora
