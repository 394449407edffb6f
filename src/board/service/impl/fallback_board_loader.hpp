#pragma once

#include "board/service/impl/board_definition_loader.hpp"

namespace kelmora {

/// A fixed board for the first area that needs no file. The game does not select it.
class FallbackBoardLoader final : public IBoardDefinitionLoader, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> boardContext) override { context = std::move(boardContext); }
    /// The same board for any id. It replaces the context's tiles, adds to its landmarks, and leaves its bounds.
    Task<> Load(int id) override;
    void Unload() override {}

    /// Special are all but the empty tiles and the start.
    void ReplaceSpecialTilesWith(TileType type);

private:
    CheckedPtr<BoardContext> context;
};

} // namespace kelmora
