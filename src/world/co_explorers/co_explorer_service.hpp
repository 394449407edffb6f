#pragma once

#include "engine/tasks/task.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

/// The player's group and its events, kept on the device between answers of the backend.
class ICoExplorerService {
public:
    virtual ~ICoExplorerService() = default;

    /// Fetches and stores the group; null when that fails or was done a moment ago.
    virtual Task<std::shared_ptr<IxCoExplorer>> GetCurrentExplorerGroup() = 0;
    /// An event that the backend no longer knows is expired, and its stored copy is deleted.
    virtual Task<GetExplorerEventResult> FetchEvent(std::string id, CoExplorerEventType eventType) = 0;
    virtual Task<> StartEvent(std::string id, CoExplorerEventType eventType) = 0;
    virtual void DeleteEvent(const std::string& id, CoExplorerEventType eventType) = 0;
    /// Records travel points for today, and sends what is pending at most once a minute.
    virtual Task<> SendProgressActivity(int coins) = 0;
    /// The pending days that count for the event.
    virtual Task<std::vector<IxCoExplorerIncrement>>
    GetProgressActivity(std::shared_ptr<IxCoExplorerEvent> coExplorerEvent) = 0;
    virtual Task<std::shared_ptr<IxCoExplorerEvent>> GetMostRelevantStoredEvent(CoExplorerEventType eventType) = 0;
    /// The contest's field: twenty members, the player among them, each with a picture and five latest results.
    virtual Task<std::vector<IxCoExplorerGroupMember>> GetCoExplorers() = 0;
};

} // namespace kelmora
