/*
 * Interface for authenticating and for pinging the backend, both as tasks. The user id may be
 * none, and the signing key override may be left out.
 */
#pragma once

#include "backend/api/vantoro_api.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"

namespace kelmora {

class ICommonApi {
public:
    virtual ~ICommonApi() = default;

    /// Gives the bearer token.
    virtual Task<TaskResult<std::string>> Authenticate(std::optional<std::string> userId,
                                                       std::optional<std::string> signingKeyOverride = {}) = 0;
    virtual Task<bool> Ping() = 0;
};

} // namespace kelmora
