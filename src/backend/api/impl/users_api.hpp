/*
 * Joins the interface for profile and progression calls with the client and base address that
 * `SubApi` holds.
 */
#pragma once

#include "backend/api/impl/sub_api.hpp"
#include "backend/api/users_api.hpp"

namespace kelmora {

class UsersApi final : public IUsersApi, public SubApi {
public:
    using SubApi::SubApi;

    // Arguments come by value because the coroutine is suspended during the request and may
    // outlast what the caller passed in.
    Task<TaskResult<std::shared_ptr<IxUserProfile>>> RegisterUser(std::string deviceId) override;
    Task<TaskResult<std::shared_ptr<IxUserProfile>>> Save(IxUserProfile profile) override;
    Task<TaskResult<std::shared_ptr<IxProgressionSnapshot>>> GetProgression() override;
    Task<bool> SaveProgression(IxProgressionRequest progression) override;
    Task<TaskResult<OrderedMap<StatsType, int>>> SaveProgressionStats(IxProgressionStatsRequest progression) override;
    Task<bool> ResetProgression() override;
};

} // namespace kelmora
