/*
 * Turns typed calls about the game, the device and its performance into named events with text
 * parameters. The send methods end in SendEvent, which adds the permanent parameters, stamps the
 * event with time, ids and app version, logs it and hands it to the processor. Initialize has to
 * come first: it sets the version and readies the processor before it reports the install and the
 * start. Cleanup undoes the subscription made there and then shuts the processor down.
 */
#include "backend/analytics/impl/analytics_service.hpp"

#include "backend/analytics/analytics_extensions.hpp"
#include "engine/core/random.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"

namespace kelmora {
namespace {

namespace Name = AnalyticEventName;
namespace Key = AnalyticParameterKey;
using AnalyticsValueExtensions::ToParameter;
using AnalyticsValueExtensions::ToRoundedIntParameter;

// Shared by the memory and profile events, so that both report the same three values. The
// percentage is derived here and not taken from the caller.
void AddMemory(AnalyticsParameters& parameters, int allocated, int reserved) {
    const int percentage = AnalyticsService::GetAverageMemoryUsagePercentage(allocated, reserved);
    parameters[Key::MEMORY_USAGE] = std::to_string(allocated);
    parameters[Key::MEMORY_RESERVED] = std::to_string(reserved);
    parameters[Key::MEMORY_USAGE_PERCENTAGE] = std::to_string(percentage);
}

} // namespace

// The device id comes from AppInfo, which Platform must be able to give by now. The other two ids
// are new for each service object, so they tell one run from the next on the same device.
AnalyticsService::AnalyticsService()
    : _internalDeviceId(Platform::Get<AppInfo>()->DeviceId),
      _appInstanceId(Random::NewGuid()),
      _sessionId(Random::NewGuid()) {
    Logger().Info("{} AnalyticsIdentifiers: InternalDeviceId {}", LogChannel::Analytics, _internalDeviceId);
    Logger().Info("{} AnalyticsIdentifiers: AppInstanceId {}", LogChannel::Analytics, _appInstanceId);
    Logger().Info("{} AnalyticsIdentifiers: SessionId {}", LogChannel::Analytics, _sessionId);
}

int AnalyticsService::GetAverageMemoryUsagePercentage(int allocatedMemory, int reservedMemory) {
    // Guards the division below; a negative reserve also gives 0.
    if (reservedMemory <= 0) {
        return 0;
    }
    // The casts come before the division because whole numbers would lose the fraction: 300 of 400
    // gives 0.75 and so 75, where an int division would give 0. The result may exceed 100 when
    // more is allocated than reserved.
    return RoundToInt(static_cast<float>(allocatedMemory) / static_cast<float>(reservedMemory) * 100.0f);
}

Task<> AnalyticsService::Initialize(std::string appVersion, std::filesystem::path cachePath) {
    // Set before the first event is sent, since SendEvent copies it into each one. An event sent
    // earlier carries no version.
    _appVersion = std::move(appVersion);
    co_await _processor->Initialize(std::move(cachePath));
    _processor->FlushedCache.Add(this, &AnalyticsService::OnFlushedCache);

    // The key marks an install that has already been reported. It is saved before the event is
    // sent, so a run that ends in between doesn't report the install a second time. The stored
    // value is the time of the first start, but only the key's presence is tested here.
    if (!Settings().HasKey(Constants::SettingsKeys::AppInstalledKey)) {
        Settings().SetInt(Constants::SettingsKeys::AppInstalledKey, UnixTime::Seconds());
        Settings().Save();
        co_await SendAppFirstInstall();
    }
    // Follows the awaited install event, so on a first run the install is handed over ahead of the
    // start.
    co_await SendAppStarted();
}

// Takes its arguments by value, because the event takes over both the name and the parameters.
Task<> AnalyticsService::SendEvent(std::string eventName, AnalyticsParameters parameters) {
    AppendPermanentParameters(parameters);
    AnalyticsEvent event{.Parameters = std::move(parameters),
                         .Timestamp = UnixTime::Milliseconds(),
                         .InternalDeviceId = _internalDeviceId,
                         .SessionId = _sessionId,
                         .AppInstanceId = _appInstanceId,
                         .EventName = std::move(eventName),
                         .AppVersion = _appVersion};
    // The log has to come before the next line, which moves the event away.
    Logger().Info("{} {} \njson: {}", LogChannel::Analytics, event.EventName, Json::Write(event, JsonStyle::Indented));
    return _processor->Add(std::move(event));
}

void AnalyticsService::AppendPermanentParameters(AnalyticsParameters& parameters) const {
    for (const auto& [key, value] : _permanentParameters) {
        // The event's own value wins: with a permanent "area" of 3 and an event that brings "area"
        // 5, the event keeps 5. The permanent value is just a default.
        if (!parameters.contains(key)) {
            parameters[key] = value;
        }
    }
}

Task<> AnalyticsService::SendAppFirstInstall() {
    return SendEvent(Name::APP_INSTALL);
}

Task<> AnalyticsService::SendAppStarted() {
    return SendEvent(Name::APP_START);
}

// Gives the two memory figures without the percentage that AddMemory would add.
Task<> AnalyticsService::SendDeviceInfo(DeviceInfo info) {
    return SendEvent(Name::DEVICE_INFO, {{Key::DEVICE, info.Device},
                                         {Key::OS, info.Os},
                                         {Key::MEMORY_USAGE, std::to_string(info.MemoryUsage)},
                                         {Key::MEMORY_RESERVED, std::to_string(info.MemoryReserved)},
                                         {Key::GRAPHICS, info.Graphics},
                                         {Key::PROCESSOR, info.Processor},
                                         {Key::SCREEN, info.ScreenResolution},
                                         {Key::DPI, ToParameter(info.Dpi)}});
}

Task<> AnalyticsService::SendAreaCompleted(int areaId) {
    return SendEvent(Name::AREA_COMPLETED, {{Key::AREA, std::to_string(areaId)}});
}

Task<> AnalyticsService::SendAreaUpgraded(int areaId, int upgradeStep) {
    return SendEvent(Name::AREA_UPGRADED,
                     {{Key::AREA, std::to_string(areaId)}, {Key::UPGRADE_STEP, std::to_string(upgradeStep)}});
}

Task<> AnalyticsService::SendAreaUnlocked(int areaId) {
    return SendEvent(Name::AREA_UNLOCKED, {{Key::AREA, std::to_string(areaId)}});
}

Task<> AnalyticsService::SendTravel() {
    return SendEvent(Name::TRAVEL);
}

// The caller picks the parameters here; a key that is also permanent keeps the caller's value.
Task<> AnalyticsService::SendBoardEventStarted(AnalyticsParameters parameters) {
    return SendEvent(Name::BOARD_EVENT_STARTED, std::move(parameters));
}

Task<> AnalyticsService::SendBoardEventCompleted(AnalyticsParameters parameters) {
    return SendEvent(Name::BOARD_EVENT_COMPLETED, std::move(parameters));
}

Task<> AnalyticsService::SendFunnel(std::string funnelName, std::string stepId) {
    return SendEvent(Name::FUNNEL, {{Key::FUNNEL_NAME, funnelName}, {Key::STEP_ID, stepId}});
}

Task<> AnalyticsService::SendOnServerError(ViewName viewType, std::string url, std::string errorCode,
                                           std::string errorMessage) {
    return SendEvent(Name::ALERT_SERVER_ERROR, {{Key::VIEW_TYPE, viewType},
                                                {Key::URL, url},
                                                {Key::ERROR_CODE, errorCode},
                                                {Key::ERROR_MESSAGE, errorMessage}});
}

Task<> AnalyticsService::SendOnDataError(std::string errorMessage) {
    return SendEvent(Name::ALERT_DATA_ERROR, {{Key::ERROR_MESSAGE, errorMessage}});
}

// The error is passed on as an optional, so a purchase without one still has the error key in its
// parameter list.
Task<> AnalyticsService::SendOnInAppPurchase(std::string productId, bool success, std::optional<std::string> error,
                                             std::string entrypoint) {
    return SendEvent(Name::IN_APP_PURCHASE, {{Key::IAP_PRODUCT_ID, productId},
                                             {Key::IAP_SUCCESS, ToParameter(success)},
                                             {Key::IAP_ENTRYPOINT, entrypoint},
                                             {Key::ERROR_MESSAGE, error}});
}

Task<> AnalyticsService::SendBenchmarkViewLoadTime(std::string fromView, std::string toView, float loadTime) {
    // Both views share one parameter, so a pair reads as one value, such as "Map -> Shop", and the
    // way back is a different value.
    return SendEvent(Name::LOAD_TIME_BETWEEN_VIEWS,
                     {{Key::FROM_TO_VIEW, fromView + " -> " + toView}, {Key::DURATION, ToParameter(loadTime)}});
}

// Differs from the low FPS variant in the event name alone. Neither checks the value against a
// limit: the caller decides which of them applies.
Task<> AnalyticsService::SendBenchmarkFps(float currentAverageFps, ViewName viewType) {
    return SendBenchmarkFpsInternal(Name::BENCHMARK_FPS, currentAverageFps, std::move(viewType));
}

Task<> AnalyticsService::SendBenchmarkLowFps(float currentAverageFps, ViewName viewType) {
    return SendBenchmarkFpsInternal(Name::ALERT_LOW_FPS, currentAverageFps, std::move(viewType));
}

// Here key is the name of the event, not of a parameter. The frame rate is sent as a rounded whole
// number, like the int that SendBenchmarkProfile takes.
Task<> AnalyticsService::SendBenchmarkFpsInternal(std::string key, float fps, ViewName viewType) {
    return SendEvent(std::move(key), {{Key::FPS, ToRoundedIntParameter(fps)}, {Key::VIEW_TYPE, viewType}});
}

Task<> AnalyticsService::SendBenchmarkMemory(int allocated, int reserved, ViewName viewType) {
    return SendBenchmarkMemoryInternal(Name::BENCHMARK_MEMORY, allocated, reserved, std::move(viewType));
}

// As with the frame rate, the caller has judged that memory is low; nothing is compared here.
Task<> AnalyticsService::SendBenchmarkLowMemory(int allocated, int reserved, ViewName viewType) {
    return SendBenchmarkMemoryInternal(Name::ALERT_LOW_MEMORY, allocated, reserved, std::move(viewType));
}

Task<> AnalyticsService::SendBenchmarkMemoryInternal(std::string eventName, int allocated, int reserved,
                                                     ViewName viewType) {
    AnalyticsParameters parameters;
    AddMemory(parameters, allocated, reserved);
    parameters[Key::VIEW_TYPE] = std::move(viewType);
    return SendEvent(std::move(eventName), std::move(parameters));
}

Task<> AnalyticsService::SendBenchmarkProfile(std::string tagName, int fps, int allocatedMemory, int reservedMemory,
                                              std::optional<float> duration) {
    AnalyticsParameters parameters{{Key::TAG, tagName}, {Key::FPS, std::to_string(fps)}};
    AddMemory(parameters, allocatedMemory, reservedMemory);
    // Without a duration the key is left out altogether, so a missing measurement can't be taken
    // for 0.
    if (duration) {
        parameters[Key::DURATION] = ToParameter(*duration);
    }
    return SendEvent(Name::BENCHMARK_PROFILE, std::move(parameters));
}

// Replaces an earlier value for the key. Only events sent from now on are affected, as SendEvent
// copies the parameters into each event.
void AnalyticsService::SetPermanentParameter(const std::string& key, const std::string& value) {
    _permanentParameters[key] = value;
}

// Reports the flush as an event of its own, which takes the same way through SendEvent as the
// others.
void AnalyticsService::OnFlushedCache() {
    Logger().Warning("{} Flushed cache.", LogChannel::Analytics);
    SendEvent(Name::ALERT_MAXEVENTS);
}

void AnalyticsService::Cleanup() {
    // Unsubscribes first, so that a flush during the processor's cleanup no longer calls back into
    // this service.
    _processor->FlushedCache.Remove(this, &AnalyticsService::OnFlushedCache);
    _processor->Cleanup();
}

} // namespace kelmora
