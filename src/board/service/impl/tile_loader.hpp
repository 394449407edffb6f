#pragma once

#include "board/model/board_context.hpp"
#include "board/registries/area_first_registry.hpp"

namespace kelmora {

class Tile;

/// Places a board's tiles from the registries. Whatever needs a type that none of them lists throws.
class ITileLoader {
public:
    virtual ~ITileLoader() = default;

    virtual const std::vector<Ref<Tile>>& Tiles() const = 0;
    /// Replaces the tiles before, and gives the node that holds them all.
    virtual Ref<Node> Load(int areaId, const BoardContext& context) = 0;
    virtual void Clear() = 0;

    virtual std::shared_ptr<Template> LoadTile(TileType type) const = 0;
    virtual std::shared_ptr<Sprite> LoadTileIcon(TileType type) const = 0;
    /// It gets no index, and is not listed.
    virtual Ref<Tile> InstantiateEmptyTile() = 0;

    /// Both do nothing for an index off the board.
    virtual void ReplaceTile(int tileIndex, const TileState& oldTileState, std::shared_ptr<Template> tile) = 0;
    virtual void RestoreTile(int tileIndex, const TileState& oldTileState) = 0;
};

class TileLoader final : public ITileLoader {
public:
    const std::vector<Ref<Tile>>& Tiles() const override { return _tiles; }
    Ref<Node> Load(int areaId, const BoardContext& context) override;
    void Clear() override;

    std::shared_ptr<Template> LoadTile(TileType type) const override { return EntryOf(type).Template; }
    std::shared_ptr<Sprite> LoadTileIcon(TileType type) const override { return EntryOf(type).Icon; }
    Ref<Tile> InstantiateEmptyTile() override;

    void ReplaceTile(int tileIndex, const TileState& oldTileState, std::shared_ptr<Template> tile) override;
    void RestoreTile(int tileIndex, const TileState& oldTileState) override {
        ReplaceTile(tileIndex, oldTileState, {});
    }

private:
    BoardRegistryTileInfo EntryOf(TileType type) const;
    /// Without a template, from that of the state's type.
    Ref<Tile> Place(const TileState& state, int index, std::shared_ptr<Template> look);

    BoardRegistryHelper _registryHelper;
    std::vector<Ref<Tile>> _tiles;
    Ref<Node> _container;
};

} // namespace kelmora
