/*
 * Passes events to the attribution SDK and receives its callbacks. `Init` leads to `StartLater`,
 * which waits, sets the SDK up, starts it and sends the first event. The callbacks log what they
 * get, and the successful ones also have the SDK parse it.
 */
#include "backend/attribution/impl/apps_flyer_service.hpp"

#include "engine/tasks/wait.hpp"
#include "frame/logging/logger.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora {
namespace {

constexpr double START_DELAY_SECONDS = 5;

// Looked up anew at each use, so nothing here holds on to the SDK.
std::shared_ptr<IAttributionSdk> Sdk() {
    return Platform::Get<IAttributionSdk>();
}

} // namespace

Task<> AppsFlyerService::StartLater() {
    co_await Wait::RealSeconds(START_DELAY_SECONDS);
    Logger().Info("Starting AF in debug mode");
    Sdk()->SetIsDebug(true);

    const bool isAndroid = Platform::Get<AppInfo>()->Device == DevicePlatform::Android;
    const Ref<IConversionDataListener> listener(this, Lifetime(this));
    // The app id is for iOS alone, so Android gets an empty one. Without a listener the SDK has no
    // way to call back the `OnConversionData` methods below.
    Sdk()->Initialise(_devKey, isAndroid ? "" : _iosAppID, _getConversionData ? listener : nullptr);
    Sdk()->Start();
    // Comes last, as the SDK must be initialised and started first.
    SendEvent("af_app_opened");
}

void AppsFlyerService::SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventData) {
    // Goes straight to the SDK, also during the start delay; nothing is queued here.
    Sdk()->SendEvent(eventName, eventData);
}

void AppsFlyerService::OnConversionDataSuccess(const std::string& conversionData) {
    Sdk()->Log("didReceiveConversionData", conversionData);
    Sdk()->CallbackTextToMap(conversionData);
}

void AppsFlyerService::OnConversionDataFail(const std::string& error) {
    Sdk()->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerService::OnAppOpenAttribution(const std::string& attributionData) {
    Sdk()->Log("onAppOpenAttribution", attributionData);
    Sdk()->CallbackTextToMap(attributionData);
    Sdk()->AnonymizeUser(true);
}

void AppsFlyerService::OnAppOpenAttributionFailure(const std::string& error) {
    Sdk()->Log("onAppOpenAttributionFailure", error);
}

} // namespace kelmora
