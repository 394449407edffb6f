/*
 * Declares the service that holds the map's four handlers by shared pointer and lends them out by
 * reference. `_flight` keeps the running flight so that `Cleanup` can stop it.
 */
#pragma once

#include "engine/tasks/task.hpp"
#include "world/world_map/world_map_service.hpp"

namespace kelmora {

class WorldMapService final : public IWorldMapService, public Object {
public:
    // `Require` throws while the pointer is empty, as before `Initialise`. `Cleanup` leaves the
    // pointers set, so the accessors still work after it.
    WorldMapHandlers::ICameraHandler& Camera() const override { return Require(_camera); }
    WorldMapHandlers::ILocationHandler& Locations() const override { return Require(_locations); }
    WorldMapHandlers::IWorldMapLoader& Loader() const override { return Require(_loader); }
    WorldMapHandlers::ITravelPathHandler& TravelPath() const override { return Require(_travelPath); }

    void Initialise(int locationId, Ref<DragHandler> dragHandler, Ref<kelmora::Camera> camera) override;
    void Travel(int from, int to) override;
    void Cleanup() override;

private:
    Task<> RunTravel(int fromId, int toId);
    Task<> PlayFlight(Ref<WorldMapIcon> from, Ref<WorldMapIcon> to);

    std::shared_ptr<WorldMapHandlers::ICameraHandler> _camera;
    std::shared_ptr<WorldMapHandlers::ILocationHandler> _locations;
    std::shared_ptr<WorldMapHandlers::IWorldMapLoader> _loader;
    std::shared_ptr<WorldMapHandlers::ITravelPathHandler> _travelPath;
    Task<> _flight;
};

} // namespace kelmora
