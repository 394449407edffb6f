/*
 * Builds the handlers of a map session and plays the flight between two locations as a coroutine.
 * `Initialise` comes first, because `Travel` and `Cleanup` reach the handlers through accessors
 * that throw while they are empty. `Travel` starts `RunTravel`, which locks input and camera,
 * awaits `PlayFlight` through `_flight`, then unlocks. `Cleanup` stops that flight before it
 * clears the handlers the flight drives.
 */
#include "world/world_map/impl/world_map_service.hpp"

#include "engine/tasks/wait.hpp"
#include "frame/drag/drag_handler.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "world/world_map/impl/camera_handler.hpp"
#include "world/world_map/impl/location_handler.hpp"
#include "world/world_map/impl/travel_path.hpp"

namespace kelmora {

using namespace WorldMapHandlers;

namespace {

constexpr float FRAMING_SECONDS = 0.5f;

void SetLocks(bool isLocked) {
    Events::ToggleCameraLock.Raise(isLocked);
    Events::ToggleInputLock.Raise(isLocked);
}

} // namespace

void WorldMapService::Initialise(int locationId, Ref<DragHandler> dragHandler, Ref<kelmora::Camera> camera) {
    const auto context = std::make_shared<WorldMapContext>();
    Node& stage = dragHandler->GetNode();
    _camera = std::make_shared<CameraHandler>(std::move(camera), stage);
    _locations = std::make_shared<LocationHandler>(context, &stage);
    _loader = std::make_shared<WorldMapLoader>(context);
    _travelPath = std::make_shared<TravelPathHandler>(stage);

    // The loader and the location handler share `context`, so loading comes before the icons are
    // made, and the current location is asked for last.
    _loader->Load(locationId);
    _locations->InstantiateLocations();
    if (const auto current = _locations->GetCurrentLocation()) {
        _camera->PanToLocation(*current, CameraHandler::PAN_DURATION);
    } else {
        Logger().Error("The world map has no location {}.", locationId);
    }
}

void WorldMapService::Travel(int from, int to) {
    // `Travel(3, -1)` flies from 3 to 4. An id that the map lacks ends in the error logged by
    // `RunTravel`.
    RunTravel(from, to == -1 ? from + 1 : to);
}

void WorldMapService::Cleanup() {
    std::exchange(_flight, {}).Stop();
    Camera().Cleanup();
    Locations().Cleanup();
    TravelPath().Cleanup();
}

Task<> WorldMapService::RunTravel(int fromId, int toId) {
    TravelStarted.Raise();
    SetLocks(true);
    const Ref<WorldMapIcon> from = Locations().GetLocationById(fromId);
    const Ref<WorldMapIcon> to = Locations().GetLocationById(toId);
    if (from && to) {
        _flight = PlayFlight(from, to);
        co_await _flight;
    } else {
        Logger().Error("The world map has no way from location {} to {}.", fromId, toId);
    }
    SetLocks(false);
    TravelCompleted.Raise();
}

Task<> WorldMapService::PlayFlight(Ref<WorldMapIcon> from, Ref<WorldMapIcon> to) {
    _camera->SetBlackBars(true);
    // The pan and the fixed waits add up to 6 seconds; the path's tween comes on top.
    co_await _camera->PanToLocation(*from, FRAMING_SECONDS);
    co_await Wait::Seconds(1);
    _locations->HideAllBut(std::array{from, to});
    co_await Wait::Seconds(1);
    from->SetLocationType(WorldMapLocationType::Tick);
    co_await Wait::Seconds(1);

    // The callback holds its own shared pointers, so both handlers outlive the tween that uses
    // them.
    co_await _travelPath->GeneratePath(*from, *to).OnUpdate([camera = _camera, path = _travelPath] {
        camera->SetPosition(path->GetAirplane());
    });

    co_await Wait::Seconds(0.5);
    to->SetLocationType(WorldMapLocationType::Available);
    co_await Wait::Seconds(1.5);
    _camera->SetBlackBars(false);
    co_await Wait::Seconds(0.5);
}

} // namespace kelmora
