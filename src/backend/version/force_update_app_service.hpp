#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

class IForceUpdateAppService {
public:
    virtual ~IForceUpdateAppService() = default;

    /// True when the backend demands an update of this version; false too when it can't be asked.
    virtual Task<bool> CheckSupportedVersion() = 0;
};

} // namespace kelmora
