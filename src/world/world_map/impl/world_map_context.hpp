#pragma once

#include "engine/scene/template.hpp"

namespace kelmora {

struct WorldMapLocation {
    /// The area's id.
    int LocationId = 0;
    std::string Name;
    std::string Group;
    /// On the map, from its centre.
    float X = 0;
    float Y = 0;
    KELMORA_MEMBERS(WorldMapLocation, LocationId, Name, Group, X, Y)
};

struct WorldMapFile {
    std::vector<WorldMapLocation> Locations;
    KELMORA_MEMBERS(WorldMapFile, Locations)
};

/// What the handlers of one showing share.
struct WorldMapContext {
    std::vector<WorldMapLocation> Locations;
    int CurrentLocationIndex = 0;
    std::shared_ptr<Template> LocationTemplate;
};

} // namespace kelmora
