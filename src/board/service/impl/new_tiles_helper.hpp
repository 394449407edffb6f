#pragma once

#include "board/model/tile_type.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <vector>

namespace kelmora {

class Template;
class Tile;

/// Tours the first tile of each type that a new area brings, and drops it into place. Input and camera are locked
/// until the tour's end, which also hides the popups.
class NewTilesHelper final : public Object {
public:
    void Show(const std::vector<TileType>& tiles);
    /// For a board that goes in the middle of the tour: no more of it is played, the new tiles' popup goes and the
    /// controls come back.
    void CutShort();

private:
    static void LockInteractions(bool isLocked);
    void End();
    void Visit(int tileIndex, TileType type);

    std::shared_ptr<Template> _swapEffect;
    bool _isUnderWay = false;
};

} // namespace kelmora
