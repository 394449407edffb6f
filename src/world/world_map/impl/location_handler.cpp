/*
 * Loads the cities from a JSON asset and keeps an icon for each on the map. The loader fills the
 * shared context that InstantiateLocations reads, so Load has to come first, and lookups give null
 * until the icons exist. A click on an icon goes out as LocationClicked and pans the camera,
 * unless the input lock is on.
 */
#include "world/world_map/impl/location_handler.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/random.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "world/world_map/impl/camera_handler.hpp"

namespace kelmora {

namespace WorldMapHandlers {
namespace {

constexpr float LONGEST_HIDE_DELAY = 0.2f;

} // namespace

void WorldMapLoader::Load(int locationId) {
    _context->Locations =
        Json::Read<WorldMapFile>(Resources().Get<TextAsset>("WorldMap/WorldMap.json")->Bytes).Locations;
    _context->LocationTemplate = Resources().Get<Template>("WorldMap/WorldMapIcon");
    // Besides the list itself, this id decides which state each icon starts in.
    _context->CurrentLocationIndex = locationId;
}

LocationHandler::LocationHandler(std::shared_ptr<WorldMapContext> context, Ref<Node> stage)
    : _context(std::move(context)), _stage(std::move(stage)) {
    Events::ToggleInputLock.Add(this, [this](bool isLocked) { _iconsLocked = isLocked; });
}

void LocationHandler::InstantiateLocations() {
    const Ref<Node> map = _stage->Find("WorldMap");
    if (!map) {
        Logger().Error("No WorldMap present");
        return;
    }
    if (_context->Locations.empty()) {
        Logger().Error("No locations found to Instantiate. Skipping...");
        return;
    }
    for (const WorldMapLocation& location : _context->Locations) {
        const auto icon = _context->LocationTemplate->Instantiate<WorldMapIcon>(map);
        icon->GetNode().SetName(location.Name);
        icon->GetNode().SetLocalPosition({location.X, location.Y, 0});
        icon->Initialise(location, StateOf(location));
        icon->OnClicked.Add(this, &LocationHandler::OnIconClicked);
        // Appended without clearing, so Cleanup must come before a second call, or each city would
        // get two icons.
        _icons.push_back(icon);
    }
    if (const auto current = GetCurrentLocation()) {
        // Waits for the loop to end, since an icon added afterwards would take the last place from
        // it.
        current->GetNode().SetAsLastSibling();
    }
}

void LocationHandler::HideAllBut(std::span<const Ref<WorldMapIcon>> icons) {
    for (const Ref<WorldMapIcon>& icon : _icons) {
        if (std::ranges::count(icons, icon) == 0) {
            // Each icon draws its own delay of up to 0.2 s, so they vanish scattered and not all
            // at once. The call is tied to the life of the icon, not of this handler.
            Tween::Call(icon.Life(), Random::Range(0.0f, LONGEST_HIDE_DELAY), [icon] { icon->Hide(); });
        }
    }
}

Ref<WorldMapIcon> LocationHandler::GetCurrentLocation() const {
    // Goes by the icons' present state and not by the context's index, so it follows a later
    // SetLocationType.
    const auto found = std::ranges::find(_icons, WorldMapLocationType::Available, &WorldMapIcon::LocationType);
    return found != _icons.end() ? *found : nullptr;
}

Ref<WorldMapIcon> LocationHandler::GetLocationById(int locationId) const {
    const auto found = std::ranges::find(_icons, locationId, &WorldMapIcon::LocationId);
    return found != _icons.end() ? *found : nullptr;
}

void LocationHandler::Cleanup() {
    // The list is emptied before the first icon is destroyed, so a lookup made meanwhile cannot
    // return a dying one.
    for (const Ref<WorldMapIcon>& icon : std::exchange(_icons, {})) {
        icon->OnClicked.RemoveAll(this);
        icon->GetNode().Destroy();
    }
    Events::ToggleInputLock.RemoveAll(this);
}

WorldMapLocationType LocationHandler::StateOf(const WorldMapLocation& location) const {
    // With 4 as the current id, city 3 gets a tick, 4 is available and 5 is locked: ids have to
    // grow along the journey.
    if (location.LocationId == _context->CurrentLocationIndex) {
        return WorldMapLocationType::Available;
    }
    return location.LocationId < _context->CurrentLocationIndex ? WorldMapLocationType::Tick
                                                                : WorldMapLocationType::Locked;
}

void LocationHandler::OnIconClicked(const Ref<WorldMapIcon>& icon) {
    // A click under the lock is dropped, not kept for later.
    if (_iconsLocked) {
        return;
    }
    LocationClicked.Raise(icon);
    icon->Nudge();
    Services::Get<IWorldMapService>()->Camera().PanToLocation(*icon, CameraHandler::PAN_DURATION);
}

} // namespace WorldMapHandlers

} // namespace kelmora
