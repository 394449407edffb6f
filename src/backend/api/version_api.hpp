/*
 * Asks whether an app version needs an update; a failed request gives false.
 */
#pragma once

#include "backend/api/vantoro_api.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class IVersionApi {
public:
    virtual ~IVersionApi() = default;

    virtual Task<bool> NeedsUpdate(std::string version, std::string platform) = 0;
};

} // namespace kelmora
