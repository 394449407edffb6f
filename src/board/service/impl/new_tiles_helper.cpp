/*
 * Plays a timed tour of new tiles. Show locks the controls and schedules one Visit per tile type
 * found, then End after the last slot. Visit moves the camera to a tile and drops the swap effect
 * there, and End returns the camera to the pawn and frees the controls. The _isUnderWay flag tells
 * CutShort whether there is still a lock to undo.
 */
#include "board/service/impl/new_tiles_helper.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/registries/board_registries.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board/tiles/tile_swap_controller.hpp"
#include "engine/assets/asset_library.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

constexpr float SECONDS_PER_TYPE = 3;
// Must stay below SECONDS_PER_TYPE, or a swap would start after the camera had left for the next
// tile.
constexpr float SWAP_DELAY = 0.75f;

} // namespace

void NewTilesHelper::Show(const std::vector<TileType>& tiles) {
    _swapEffect = Resources().Get<BoardAssets>(BoardAssets::DEFAULT_KEY)->Get(BoardAssetType::TileSwap);
    Require(_swapEffect);
    LockInteractions(true);
    _isUnderWay = true;
    // Adds up the start times. For three types of which the second is not on the board, the visits
    // start at 0 and 3 seconds and End runs at 6, as a missing type takes no time. An empty list
    // goes to End with a delay of 0.
    float delay = 0;
    for (const TileType type : tiles) {
        const auto found = CurrentBoard()->Tiles()->GetTilesOfType(type);
        if (found.empty()) {
            Logger().Warning("Failed to find new tile of type {}", type);
            continue;
        }
        // Keeps the index and not the tile, so Visit looks up whatever tile stands there when its
        // turn comes.
        Delay::For(this, delay).OnComplete([this, index = found.front()->TileIndex(), type] { Visit(index, type); });
        delay += SECONDS_PER_TYPE;
    }
    Delay::For(this, delay).OnComplete([this] { End(); });
}

void NewTilesHelper::CutShort() {
    // Clears the flag as it reads it, so a second call, or one after End, raises no unlock events
    // that could undo a lock set by someone else.
    if (!std::exchange(_isUnderWay, false)) {
        return;
    }
    if (const auto popups = Services::Get<IPopupManager>(); popups->IsPopupActive(PopupType::NewTiles)) {
        popups->Hide(PopupType::NewTiles, nullptr);
    }
    LockInteractions(false);
}

void NewTilesHelper::LockInteractions(bool isLocked) {
    Events::ToggleInputLock.Raise(isLocked);
    Events::ToggleCameraLock.Raise(isLocked);
}

void NewTilesHelper::End() {
    _isUnderWay = false;
    const auto board = CurrentBoard();
    board->Camera()->SetFollowTarget(board->Pin()->GetPawn()->GetNode(), true);
    Services::Get<IPopupManager>()->HideAll();
    LockInteractions(false);
    Events::ShowUI.Raise();
}

void NewTilesHelper::Visit(int tileIndex, TileType type) {
    const Ref<Tile> tile = CurrentBoard()->Tiles()->GetTile(tileIndex);
    CurrentBoard()->Camera()->SetFollowTarget(tile->GetNode(), true);
    Delay::For(this, SWAP_DELAY).OnComplete([this, tile, type] {
        const Ref<Node> effect = _swapEffect->Instantiate({}, Vec3(0), NO_ROTATION);
        effect->SetName("TileSwap");
        if (const auto controller = effect->Get<TileSwapController>()) {
            controller->Show(type, tile->GetNode(), tile->TileIndex());
        }
    });
}

} // namespace kelmora
