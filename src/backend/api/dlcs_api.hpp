#pragma once

#include "backend/api/vantoro_api.hpp"
#include "backend/models/dlc_models.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class IDlcsApi {
public:
    virtual ~IDlcsApi() = default;

    /// None too when nothing has changed since `timestamp`.
    virtual Task<std::optional<IxDlcManifestSnapshot>> GetManifest(std::string platformName, std::string version,
                                                                   int timestamp) = 0;
};

} // namespace kelmora
