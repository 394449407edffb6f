/*
 * Sends analytics batches through the client and base URL given to the constructor inherited from
 * SubApi.
 */
#pragma once

#include "backend/api/analytics_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class AnalyticsApi final : public IAnalyticsApi, public SubApi {
public:
    using SubApi::SubApi;

    bool Send(std::vector<AnalyticsEvent> events, std::stop_token token) override;
};

} // namespace kelmora
