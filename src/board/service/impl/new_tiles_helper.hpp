#pragma once

#include "board/model/tile_type.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <vector>

namespace kelmora {

class Template;
class Tile;

/// Tours the first tile of each type that a new area brings, and drops it into place. Input and camera are locked
/// until the tour's end. Destroying the helper cuts the tour short, without releasing them.
class NewTilesHelper final : public Object {
public:
    void Show(const std::vector<TileType>& tiles);

private:
    static void LockInteractions(bool isLocked);
    static void End();
    void Visit(int tileIndex, TileType type);

    std::shared_ptr<Template> _swapEffect;
};

} // namespace kelmora
