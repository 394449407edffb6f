#pragma once

#include "backend/models/area_models.hpp"
#include "world/areas/area.hpp"
#include "world/areas/area_registry.hpp"

namespace kelmora {

namespace AreaRegistryMapper {
AreaRegistry Map(const IxAreaRegistrySnapshot& snapshot);
} // namespace AreaRegistryMapper

namespace AreaMapper {
/// Keeps the order. Throws for an area without rewards.
std::vector<std::shared_ptr<Area>> Map(const std::vector<IxArea>& areas);
} // namespace AreaMapper

} // namespace kelmora
