#pragma once

#include "engine/tasks/async_semaphore.hpp"
#include "frame/files/storage_streamer.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

using Increments = std::vector<IxCoExplorerIncrement>;
using EventPtr = std::shared_ptr<IxCoExplorerEvent>;

/// The co-explorers' files. A failure is logged, and gives an empty result. Only weekly races are stored.
class IEventStorage {
public:
    virtual ~IEventStorage() = default;

    /// The days that count for the event, or without one all.
    virtual Task<Increments> GetProgressActivity(EventPtr coExplorerEvent) = 0;
    /// Adds to the day's entry, and gives all entries; none when they could not be written.
    virtual Task<std::optional<Increments>> AddProgressActivity(IxCoExplorerIncrement newEvent) = 0;
    /// Moves what the backend has confirmed from the pending days to the player's standing in the stored races.
    virtual Task<> ClearProgressActivity(Increments sentEvents) = 0;

    /// With `progressOnly`, an event that is stored already takes only the standings.
    virtual Task<> SaveEvent(IxCoExplorerEvent coExplorerEvent, bool progressOnly) = 0;
    /// Does nothing for an event that is not stored.
    virtual Task<> MarkStarted(std::string eventId, CoExplorerEventType eventType) = 0;
    virtual void DeleteEvent(const std::string& eventId, CoExplorerEventType eventType) = 0;
    virtual Task<EventPtr> GetEvent(std::string eventId, CoExplorerEventType eventType) = 0;
    virtual Task<std::vector<EventPtr>> GetAllEventsByType(CoExplorerEventType eventType) = 0;

    virtual Task<> SaveCoExplorers(std::vector<IxCoExplorerGroupMember> members) = 0;
    virtual Task<std::vector<IxCoExplorerGroupMember>> GetCoExplorers() = 0;
};

/// Operations on events and days run one at a time, in the order of the calls: every coin gain rewrites a file, and an
/// event that was deleted after paying out must not be written back.
class EventStorage final : public IEventStorage, public IStorageStreamer, public Object {
public:
    /// Makes the folders.
    EventStorage();

    Task<Increments> GetProgressActivity(EventPtr coExplorerEvent) override;
    Task<std::optional<Increments>> AddProgressActivity(IxCoExplorerIncrement newEvent) override;
    Task<> ClearProgressActivity(Increments sentEvents) override;

    Task<> SaveEvent(IxCoExplorerEvent coExplorerEvent, bool progressOnly) override;
    Task<> MarkStarted(std::string eventId, CoExplorerEventType eventType) override;
    void DeleteEvent(const std::string& eventId, CoExplorerEventType eventType) override;
    Task<EventPtr> GetEvent(std::string eventId, CoExplorerEventType eventType) override;
    Task<std::vector<EventPtr>> GetAllEventsByType(CoExplorerEventType eventType) override;

    Task<> SaveCoExplorers(std::vector<IxCoExplorerGroupMember> members) override;
    Task<std::vector<IxCoExplorerGroupMember>> GetCoExplorers() override;

private:
    Task<> DeleteInTurn(Files::Path path);

    AsyncSemaphore _turn;
};

} // namespace kelmora
