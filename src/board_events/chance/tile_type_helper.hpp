/*
 * Tells whether a set of tile types holds the one asked for.
 */
#pragma once

#include "board/model/tile_type.hpp"

#include <algorithm>
#include <set>

namespace kelmora::TileTypeHelper {

/// `ContinentAny` is matched by every continent.
inline bool ContainsTileType(const std::set<TileType>& tileTypes, TileType tileType) {
    if (tileType != TileType::ContinentAny) {
        return tileTypes.contains(tileType);
    }
    // Relies on the enum listing the continents from ContinentAfrica up to ContinentAny, which
    // itself counts as a match.
    return std::ranges::any_of(
        tileTypes, [](TileType type) { return type >= TileType::ContinentAfrica && type <= TileType::ContinentAny; });
}

} // namespace kelmora::TileTypeHelper
