#pragma once

#include "backend/analytics/analytics_event.hpp"
#include "backend/api/vantoro_api.hpp"

#include <stop_token>

namespace kelmora {

class IAnalyticsApi {
public:
    virtual ~IAnalyticsApi() = default;

    /// Whether the backend accepted the batch. For a worker's job, which it blocks until then or until it is cancelled.
    virtual bool Send(std::vector<AnalyticsEvent> events, std::stop_token token) = 0;
};

} // namespace kelmora
