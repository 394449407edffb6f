#pragma once

#include "engine/tasks/task.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

/// The weekly race, in which the coins that the player gains count as travel points.
class IGlobetrotterService {
public:
    virtual ~IGlobetrotterService() = default;

    virtual void Initialise() = 0;
    /// The race to show, with avatars and the player's pending points; null when there is none.
    virtual Task<std::shared_ptr<IxCoExplorerEvent>> GetGlobetrotterEvent() = 0;
    virtual Task<> StartGlobetrotterEvent(std::string eventId) = 0;
    /// By place, the first place first.
    virtual const std::vector<std::shared_ptr<RewardBundle>>& GetRewards() const = 0;
    virtual void DeleteEvent(const std::string& id) = 0;
};

} // namespace kelmora
