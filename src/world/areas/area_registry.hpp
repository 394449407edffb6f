#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

struct AreaRegistryItem {
    int Id = 0;
    /// 0 inactive, 1 active.
    int Status = 0;
    KELMORA_MEMBERS(AreaRegistryItem, Id, Status)
};

/// Which areas there are.
struct AreaRegistry {
    std::vector<AreaRegistryItem> Areas;
    KELMORA_MEMBERS(AreaRegistry, Areas)
};

/// An area with the landmarks that were bought in it.
struct UserAreaInformation {
    int id = 0;
    std::vector<std::string> unlockedUpgrades;
    KELMORA_MEMBERS(UserAreaInformation, id, unlockedUpgrades)
};

} // namespace kelmora
