/*
 * Builds a board's tiles as nodes under one container, which is made on the first load and kept
 * for later ones. A load clears the old tiles and the registry, loads the area's registry and then
 * places the tiles in the context's order, so a tile's position in the list is its board index.
 * Replacing and restoring use the same placement step.
 */
#include "board/service/impl/tile_loader.hpp"

#include "board/tiles/tile.hpp"

namespace kelmora {

Ref<Node> TileLoader::Load(int areaId, const BoardContext& context) {
    if (!_container) {
        _container = Node::Create("Board_Tiles");
    }
    Clear();
    _registryHelper.Load(areaId);
    for (int index = 0; index < context.TileCount(); ++index) {
        _tiles.push_back(Place(context.Tiles[index], index, nullptr));
    }
    return _container;
}

void TileLoader::Clear() {
    if (_container) {
        _container->DestroyChildren();
    }
    _tiles.clear();
    _registryHelper.Clear();
}

Ref<Tile> TileLoader::InstantiateEmptyTile() {
    return Require(LoadTile(TileType::Empty)).Instantiate<Tile>(_container);
}

void TileLoader::ReplaceTile(int tileIndex, const TileState& oldTileState, std::shared_ptr<Template> tile) {
    if (tileIndex < 0 || tileIndex >= std::ssize(_tiles)) {
        return;
    }
    // Place runs before the exchange, so if it throws for a type that no registry lists, the old
    // tile stays listed and alive.
    if (const Ref<Tile> old = std::exchange(_tiles[tileIndex], Place(oldTileState, tileIndex, std::move(tile)))) {
        old->GetNode().Destroy();
    }
}

BoardRegistryTileInfo TileLoader::EntryOf(TileType type) const {
    const auto entry = _registryHelper.Get(type);
    if (!entry) {
        throw std::out_of_range(fmt::format("No tile registry lists the type {}.", type));
    }
    return *entry;
}

Ref<Tile> TileLoader::Place(const TileState& state, int index, std::shared_ptr<Template> look) {
    if (!look) {
        look = LoadTile(state.Type);
    }
    const Ref<Tile> tile = Require(look).Instantiate<Tile>(_container, state.Position, FromEuler(state.Rotation));
    tile->Initialize(index);
    return tile;
}

} // namespace kelmora
