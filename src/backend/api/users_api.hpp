/*
 * What the game can ask of the backend about a player's profile and progression, one request for
 * each call.
 */
#pragma once

#include "backend/api/vantoro_api.hpp"
#include "backend/models/progression_models.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"
#include "player/progression/stats_type.hpp"
#include "player/user/ix_user_profile.hpp"

namespace kelmora {

class IUsersApi {
public:
    virtual ~IUsersApi() = default;

    // Unsuccessful also when the backend accepts the request but sends no profile.
    virtual Task<TaskResult<std::shared_ptr<IxUserProfile>>> RegisterUser(std::string deviceId) = 0;
    /// Gives the profile as the backend stored it.
    virtual Task<TaskResult<std::shared_ptr<IxUserProfile>>> Save(IxUserProfile profile) = 0;
    // A user the backend does not know gives an unsuccessful result with the message "User not
    // found".
    virtual Task<TaskResult<std::shared_ptr<IxProgressionSnapshot>>> GetProgression() = 0;
    virtual Task<bool> SaveProgression(IxProgressionRequest progression) = 0;
    /// Gives the backend's values.
    virtual Task<TaskResult<OrderedMap<StatsType, int>>>
    SaveProgressionStats(IxProgressionStatsRequest progression) = 0;
    // True when the backend answered with a success status.
    virtual Task<bool> ResetProgression() = 0;
};

} // namespace kelmora
