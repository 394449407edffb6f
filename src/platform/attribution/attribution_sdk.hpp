#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace kelmora {

/// Hears, on the main thread, where an install or an opening of the app came from. The data is JSON text.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The device's link to an install attribution service. Nothing here fails toward the caller.
class IAttributionSdk {
public:
    using Values = OrderedMap<std::string, std::string>;

    virtual ~IAttributionSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    /// The listener may be empty.
    virtual void Initialise(const std::string& devKey, const std::string& appId,
                            Ref<IConversionDataListener> listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& eventName, const Values& values) = 0;
    /// Writes a line of the SDK's own log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;
    /// Empty for a text that is no JSON object.
    virtual Values CallbackTextToMap(const std::string& text) const = 0;
    virtual void AnonymizeUser(bool isAnonymous) = 0;
};

} // namespace kelmora
