#pragma once

#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"

#include <span>

namespace kelmora {

class Camera;
class DragHandler;
class RectTransform;
class WorldMapIcon;

/// Apart from the board's handlers, one of which has the same name.
namespace WorldMapHandlers {

class ICameraHandler {
public:
    virtual ~ICameraHandler() = default;

    virtual Tween PanToLocation(const WorldMapIcon& icon, float duration) = 0;
    virtual Tween PanToCenterOf(const WorldMapIcon& a, const WorldMapIcon& b, bool instant) = 0;
    virtual void Cleanup() = 0;
    virtual void SetBlackBars(bool val) = 0;
    /// Centres the view on that rectangle at once.
    virtual void SetPosition(const RectTransform& rt) = 0;
};

/// A look-up gives an empty handle for a location that the map lacks.
class ILocationHandler {
public:
    virtual ~ILocationHandler() = default;

    virtual void InstantiateLocations() = 0;
    virtual void HideAllBut(std::span<const Ref<WorldMapIcon>> icons) = 0;
    virtual Ref<WorldMapIcon> GetCurrentLocation() const = 0;
    virtual Ref<WorldMapIcon> GetNextLocation(const WorldMapIcon& from) const = 0;
    virtual Ref<WorldMapIcon> GetLocationById(int locationId) const = 0;
    virtual void Cleanup() = 0;

    /// Not raised while input is locked.
    Signal<Ref<WorldMapIcon>> LocationClicked;
};

class ITravelPathHandler {
public:
    virtual ~ITravelPathHandler() = default;

    /// Draws the route and starts the flight along it.
    virtual Tween GeneratePath(const WorldMapIcon& from, const WorldMapIcon& to) = 0;
    virtual void Cleanup() = 0;
    virtual RectTransform& GetAirplane() const = 0;
};

class IWorldMapLoader {
public:
    virtual ~IWorldMapLoader() = default;

    virtual void Load(int locationId) = 0;
};

} // namespace WorldMapHandlers

/// Runs the world map for its popup, from `Initialise` to `Cleanup`.
class IWorldMapService {
public:
    virtual ~IWorldMapService() = default;

    /// Each throws before the first `Initialise`.
    virtual WorldMapHandlers::ICameraHandler& Camera() const = 0;
    virtual WorldMapHandlers::ILocationHandler& Locations() const = 0;
    virtual WorldMapHandlers::IWorldMapLoader& Loader() const = 0;
    virtual WorldMapHandlers::ITravelPathHandler& TravelPath() const = 0;

    /// Builds the map, with that location as the current one, from the nodes below the drag handler's.
    virtual void Initialise(int locationId, Ref<DragHandler> dragHandler, Ref<kelmora::Camera> camera) = 0;
    /// Starts the nine seconds of the flight, with input and camera locked. A `to` of -1 is the next location.
    virtual void Travel(int from, int to) = 0;
    virtual void Cleanup() = 0;

    Signal<> TravelStarted;
    Signal<> TravelCompleted;
};

} // namespace kelmora
