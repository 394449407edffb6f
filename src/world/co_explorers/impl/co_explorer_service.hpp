/*
 * Declares the service that joins the backend's co-explorer calls with their stored files; its
 * throttle times live in memory only, so a restart clears them.
 */
#pragma once

#include "engine/time/time.hpp"
#include "world/co_explorers/co_explorer_service.hpp"
#include "world/co_explorers/impl/event_storage.hpp"

#include <stop_token>

namespace kelmora {

class CoExplorerService final : public ICoExplorerService, public Object {
public:
    Task<std::shared_ptr<IxCoExplorer>> GetCurrentExplorerGroup() override;
    Task<GetExplorerEventResult> FetchEvent(std::string id, CoExplorerEventType eventType) override;
    Task<> StartEvent(std::string id, CoExplorerEventType eventType) override;
    void DeleteEvent(const std::string& id, CoExplorerEventType eventType) override;
    Task<> SendProgressActivity(int coins) override;
    Task<Increments> GetProgressActivity(EventPtr coExplorerEvent) override;
    Task<EventPtr> GetMostRelevantStoredEvent(CoExplorerEventType eventType) override;
    Task<std::vector<IxCoExplorerGroupMember>> GetCoExplorers() override;

private:
    std::shared_ptr<IEventStorage> _storage = std::make_shared<EventStorage>();
    /// Unix seconds; 0 before the first. One stands for all events.
    int _latestEventFetchTime = 0;
    int _latestGroupFetchTime = 0;
    // Empty until a first send is tried; a failed try counts too.
    std::optional<UtcTime> _lastEventSync;
    // Belongs to the latest send. The next one puts a new source here and stops the old.
    std::stop_source _sendEventToken;
};

} // namespace kelmora
