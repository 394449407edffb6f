/*
 * Declares the component that stands between the game and the attribution SDK: events go out
 * through `SendEvent`, and the SDK's answers come in through the listener methods.
 */
#pragma once

#include "backend/attribution/apps_flyer_service.hpp"
#include "engine/scene/component.hpp"
#include "platform/attribution/attribution_sdk.hpp"

namespace kelmora {

/// The game's only contact with the attribution SDK. Its template holds the account's settings.
class AppsFlyerService final : public Component, public IAppsFlyerService, public IConversionDataListener {
public:
    // Does not wait for the task, which is why it returns at once. Each call would run the whole
    // start again, so call it once.
    void Init() override { StartLater(); }
    void SendEvent(const std::string& eventName) override { SendEvent(eventName, {}); }
    void SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventData) override;

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    Task<> StartLater();

    std::string _devKey;
    std::string _iosAppID;
    // When false, the SDK is given a null listener.
    bool _getConversionData = false;
    KELMORA_COMPONENT(AppsFlyerService, _devKey, _iosAppID, _getConversionData)
};

} // namespace kelmora
