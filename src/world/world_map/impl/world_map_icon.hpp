/*
 * Declares the icon of a city, which the location handler creates, fills through Initialise and
 * finds again by its id or state.
 */
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "world/world_map/impl/world_map_context.hpp"

namespace kelmora {

class Text;

// Given by comparing ids with the current one: a higher id is Locked, a lower one Tick, the same
// one Available.
enum class WorldMapLocationType { Locked, Tick, Available };

/// A city on the map: still locked, completed, or the current one.
class WorldMapIcon final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Initialise(const WorldMapLocation& location, WorldMapLocationType locationType);
    /// Shrinks the old state's picture away and pops the new one up.
    void SetLocationType(WorldMapLocationType locationType);
    void Nudge();
    void Hide();
    void Show();

    int LocationId() const { return _locationId; }
    WorldMapLocationType LocationType() const { return _locationType; }

    // Raised on release, with the icon itself, and only for a tap.
    Signal<Ref<WorldMapIcon>> OnClicked;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Returns a reference to one of the members below, so it lasts no longer than the icon.
    const Ref<Node>& ImageOf(WorldMapLocationType locationType) const;
    void Become(WorldMapLocationType locationType);

    Ref<Node> _lockImage;
    Ref<Node> _tickImage;
    Ref<Node> _locationImage;
    Ref<Node> _sonar;
    Ref<Text> _title;
    // 0 until Initialise; the lookup of the next city adds 1 to it.
    int _locationId = 0;
    WorldMapLocationType _locationType = WorldMapLocationType::Locked;
    // Game time of the last press, in seconds, which the release is measured against.
    double _clickTime = 0;
    KELMORA_COMPONENT(WorldMapIcon, _lockImage, _tickImage, _locationImage, _sonar, _title)
};

} // namespace kelmora
