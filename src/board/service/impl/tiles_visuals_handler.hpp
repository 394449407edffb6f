/*
 * Declares the handler that stands between the game and the tile loader. Loading and listing are
 * passed straight on to the loader, while swap placeholders, the spline, waves, taps and the input
 * lock are handled here. Lookups work on the tiles placed by the latest Show.
 */
#pragma once

#include "board/service/impl/tile_loader.hpp"
#include "board/service/tiles_visuals_handler.hpp"

#include <map>

namespace kelmora {

class TilesVisualsHandler final : public ITilesVisualsHandler, public Object {
public:
    explicit TilesVisualsHandler(std::shared_ptr<const BoardContext> context);

    void Show(int areaId) override;
    void Cleanup() override;

    std::shared_ptr<Template> LoadTile(TileType type) const override { return _tileLoader->LoadTile(type); }
    std::shared_ptr<Sprite> LoadTileIcon(TileType type) const override { return _tileLoader->LoadTileIcon(type); }

    // Gives null for an index off the board, where LoadTile throws for a type that is not listed.
    Ref<Tile> GetTile(int index) const override { return IsOnBoard(index) ? GetAllTiles()[index] : nullptr; }
    Ref<Tile> GetClosestTile(Vec3 worldPos) const override;
    std::vector<Ref<Tile>> GetTiles(int from, int steps) const override;
    const std::vector<Ref<Tile>>& GetAllTiles() const override { return _tileLoader->Tiles(); }

    void ToggleSwapTile(int index, bool state) override;
    void SwapTileGlow(int index) override;
    void SwapTileSetActive(int index, bool state) override;

    void ReplaceTile(int tileIndex, const std::shared_ptr<Template>& tile) override;
    void RestoreTile(int tileIndex) override;

    Ref<SplineContainer> GetSpline() const override { return _splineContainer; }
    void AnimateWave(int startTileIndex) override;
    std::vector<Ref<Tile>> GetTilesOfType(TileType type) const override;

private:
    // Measured against the tiles that are placed, not the context's count, so before Show no index
    // is on the board.
    bool IsOnBoard(int index) const { return index >= 0 && index < std::ssize(GetAllTiles()); }
    Ref<Tile> SwapTile(int index) const;
    void GenerateSpline(Node& container);
    void ListenTo(Tile& tile);
    void OnTileClicked(Ref<Tile> tile);
    void OnInputLock(bool locked);

    std::shared_ptr<const BoardContext> _context;
    // Placeholders by the board index of the real tile that each one hides.
    std::map<int, Ref<Tile>> _swapTiles;
    std::unique_ptr<ITileLoader> _tileLoader = std::make_unique<TileLoader>();
    Ref<SplineContainer> _splineContainer;
    // The last lock state raised, handed to each tile as it is placed.
    bool _inputLocked = false;
};

} // namespace kelmora
