/*
 * Interface for reading the current explorer group and an explorer event, and for reporting
 * progress. Each call gives a task; only the progress report can be stopped by token.
 */
#pragma once

#include "backend/api/vantoro_api.hpp"
#include "engine/tasks/task.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

#include <stop_token>

namespace kelmora {

class ICoExplorersApi {
public:
    virtual ~ICoExplorersApi() = default;

    virtual Task<std::shared_ptr<IxCoExplorer>> GetCurrentExplorerGroup() = 0;
    virtual Task<GetExplorerEventResult> GetExplorerEvent(std::string eventId) = 0;
    virtual Task<bool> IncrementExplorerProgress(std::vector<IxCoExplorerIncrement> body, std::stop_token token) = 0;
};

} // namespace kelmora
