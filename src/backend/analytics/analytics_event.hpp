#pragma once

#include "backend/analytics/analytics_service.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

/// An event as the cache file and the upload hold it.
struct AnalyticsEvent {
    bool operator==(const AnalyticsEvent&) const = default;

    AnalyticsParameters Parameters;
    /// Unix milliseconds.
    int64_t Timestamp = 0;
    std::string InternalDeviceId;
    /// Both are new at each start.
    std::string SessionId;
    std::string AppInstanceId;
    std::string EventName;
    /// None for an event from before the service was initialised.
    std::optional<std::string> AppVersion;
    KELMORA_MEMBERS(AnalyticsEvent, Parameters, Timestamp, InternalDeviceId, SessionId, AppInstanceId, EventName,
                    AppVersion)
};

struct AnalyticEventRequest {
    std::vector<AnalyticsEvent> Events;
    KELMORA_MEMBERS(AnalyticEventRequest, Named("events", Events))
};

} // namespace kelmora
