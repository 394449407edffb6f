/*
 * Declares the loader and the keeper of the map's icons, which meet in the shared context: the
 * first writes it and the second reads it.
 */
#pragma once

#include "world/world_map/impl/world_map_icon.hpp"
#include "world/world_map/world_map_service.hpp"

namespace kelmora {

namespace WorldMapHandlers {

class WorldMapLoader final : public IWorldMapLoader {
public:
    explicit WorldMapLoader(std::shared_ptr<WorldMapContext> context) : _context(std::move(context)) {}

    void Load(int locationId) override;

private:
    std::shared_ptr<WorldMapContext> _context;
};

class LocationHandler final : public ILocationHandler, public Object {
public:
    /// `stage` is the node below which the map lies.
    LocationHandler(std::shared_ptr<WorldMapContext> context, Ref<Node> stage);

    void InstantiateLocations() override;
    void HideAllBut(std::span<const Ref<WorldMapIcon>> icons) override;
    Ref<WorldMapIcon> GetCurrentLocation() const override;
    // Relies on ids that are one apart along the journey: from 4 it looks for 5, and after the
    // last city it gives null.
    Ref<WorldMapIcon> GetNextLocation(const WorldMapIcon& from) const override {
        return GetLocationById(from.LocationId() + 1);
    }
    Ref<WorldMapIcon> GetLocationById(int locationId) const override;
    void Cleanup() override;

private:
    WorldMapLocationType StateOf(const WorldMapLocation& location) const;
    void OnIconClicked(const Ref<WorldMapIcon>& icon);

    std::shared_ptr<WorldMapContext> _context;
    Ref<Node> _stage;
    // Follows the input lock event; clicks pass until the first such event.
    bool _iconsLocked = false;
    // In the order of the context's locations; Cleanup empties it.
    std::vector<Ref<WorldMapIcon>> _icons;
};

} // namespace WorldMapHandlers

} // namespace kelmora
