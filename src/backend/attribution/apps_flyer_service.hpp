#pragma once

#include "engine/core/ordered_map.hpp"

#include <string>

namespace kelmora {

/// Tells the install attribution service of the player's milestones.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;

    /// Returns at once; the service starts a few seconds later.
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventData) = 0;
};

} // namespace kelmora
