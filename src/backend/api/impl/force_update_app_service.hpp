/*
 * Declares the update check; it keeps no state and looks up its services on each call.
 */
#pragma once

#include "backend/version/force_update_app_service.hpp"

namespace kelmora {

class ForceUpdateAppService final : public IForceUpdateAppService, public Object {
public:
    Task<bool> CheckSupportedVersion() override;
};

} // namespace kelmora
