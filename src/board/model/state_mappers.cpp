/*
 * Turns scene objects into board file entries, with one shared helper for their placement.
 */
#include "board/model/state_mappers.hpp"

#include "board/tiles/tile.hpp"
#include "player/upgrades/upgrade_controller.hpp"

namespace kelmora {

namespace {

// The caller fills in what is particular to its type; this overwrites the three placement fields,
// which both states name alike.
template <class State>
State PlacedLike(const Node& node, State state) {
    state.Position = Vector3State::From(node.Position());
    state.Rotation = Vector3State::From(node.Euler());
    state.Scale = Vector3State::From(node.LocalScale());
    return state;
}

} // namespace

TileState TileMapper::MapTileState(const Tile& tile) {
    return PlacedLike(tile.GetNode(), TileState{.Type = tile.GetTileType()});
}

UpgradeState UpgradeMapper::MapUpgradeState(const UpgradeController& landmark) {
    return PlacedLike(landmark.GetNode(), UpgradeState{.Id = landmark.Id});
}

} // namespace kelmora
