#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "world/areas/area.hpp"

namespace kelmora {

/// The catalogue of areas in journey order: cached on the device, and refreshed from the backend.
class IAreaService {
public:
    virtual ~IAreaService() = default;

    virtual Task<> InitialiseAsync() = 0;
    virtual std::vector<std::shared_ptr<Area>> GetAll() const = 0;
    /// Those whose registry entry has that status: 0 inactive, 1 active.
    virtual std::vector<std::shared_ptr<Area>> GetAllByStatus(int status) const = 0;
    /// Null when there is none.
    virtual std::shared_ptr<Area> Get(int id) const = 0;
    /// The one after it, active or not.
    virtual std::shared_ptr<Area> GetNext(int currentId) const = 0;
    virtual bool IsLastArea(int id) const = 0;
    bool IsLastArea(const Area& area) const { return IsLastArea(area.Id); }
    virtual bool IsCached(int id) const = 0;
    /// Moves the progression record on to the next area; false when there is none.
    virtual bool SetNextArea() = 0;
    virtual void SetAreaByIndex(int index) = 0;

    Signal<> AreaLoaded;
};

} // namespace kelmora
