/*
 * Keeps the player's saved unlock count in step with the entry tile's label, active state and tap
 * handler. Steps raise the count, a tap on a ready tile resets it and loads the location view.
 * Separately, the events for steps, input locks and stops together decide whether a stop releases
 * the camera and input.
 */
#include "board_events/location_entry/location_mini_game_tile_board_event.hpp"

#include "board/location/board_location_service.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/location_mini_game_tile.hpp"
#include "frame/events/events.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/logging/logger.hpp"
#include "player/progression/progression_service.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

namespace {

const UserAreaInfo& AreaInfo() {
    return Services::Get<IProgressionService>()->Get()->AreaInfo;
}

int CurrentUnlocks() {
    return AreaInfo().LocationMiniGameProgress.CurrentUnlocks;
}

int UnlocksNeeded() {
    return Require(Services::Get<IAreaService>()->Get(AreaInfo().Id)).LocationMiniGameUnlocksNeeded;
}

} // namespace

void LocationMiniGameTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerSteppedOnTile.Add(this, &LocationMiniGameTileBoardEvent::OnPlayerSteppedOnTile);
    Events::Board::PlayerStoppedOnTile.Add(this, &LocationMiniGameTileBoardEvent::OnPlayerStoppedOnTile);
    Events::ToggleInputLock.Add(this, &LocationMiniGameTileBoardEvent::OnInputLockToggled);

    const auto tiles = CurrentBoard()->Tiles()->GetTilesOfType(TileType::LocationMiniGameEntryPoint);
    if (const auto tile = tiles.at(0).As<LocationMiniGameTile>()) {
        // Writes the saved count back unchanged, which gives the fresh tile its label.
        // CheckTileState then makes it tappable if enough passes were saved earlier. The board
        // must have at least one entry tile.
        SetCurrentUnlocks(*tile, CurrentUnlocks());
        CheckTileState(*tile);
    }
}

void LocationMiniGameTileBoardEvent::Cleanup() {
    Events::Board::PlayerSteppedOnTile.RemoveAll(this);
    Events::Board::PlayerStoppedOnTile.RemoveAll(this);
    Events::ToggleInputLock.RemoveAll(this);
}

void LocationMiniGameTileBoardEvent::OnPlayerSteppedOnTile(int index) {
    // Cleared before the type check, because the flag concerns a step on any tile and not just on
    // the entry point.
    _wasLockedSinceStep = false;
    if (_context->Tiles.at(index).Type != TileType::LocationMiniGameEntryPoint) {
        return;
    }
    Services::Get<IHapticService>()->Play(HapticPreset::Rigid);
    const auto tile = CurrentBoard()->Tiles()->GetTile(index).As<LocationMiniGameTile>();
    if (!tile) {
        Logger().Error("{} LocationMiniGameTileBoardEvent: Tile at index {} is not a LocationMiniGameTile",
                       LogChannel::Board, index);
        return;
    }
    // The count goes on past the number needed, so with 5 needed the label can read "6 / 5"; the
    // saturating add keeps it from overflowing.
    SetCurrentUnlocks(*tile, SaturatingAdd(CurrentUnlocks(), 1));
    CheckTileState(*tile);
}

void LocationMiniGameTileBoardEvent::OnPlayerStoppedOnTile() {
    // Sees the last lock toggle since the step, so an event that takes over has to raise its lock
    // before this handler runs.
    if (!_wasLockedSinceStep) {
        Events::ToggleCameraLock.Raise(false);
        Events::ToggleInputLock.Raise(false);
    }
}

void LocationMiniGameTileBoardEvent::OnPlayerClickedOnTile(Ref<Tile> tile) {
    // Unsubscribes first, so that a second tap cannot reset the count and load the view again.
    tile->Clicked.RemoveAll(this);
    if (const auto entry = tile.As<LocationMiniGameTile>()) {
        SetCurrentUnlocks(*entry, 0);
        Services::Get<IBoardLocationService>()->LoadView();
    }
}

void LocationMiniGameTileBoardEvent::SetCurrentUnlocks(LocationMiniGameTile& tile, int count) {
    const auto progression = Services::Get<IProgressionService>();
    const auto record = progression->Get();
    // The count is changed in the record before Update and Save, and CheckTileState reads it back
    // through the service. It must therefore be called after this method.
    record->AreaInfo.LocationMiniGameProgress.CurrentUnlocks = count;
    tile.UpdateUnlocks(fmt::format("{} / {}", count, UnlocksNeeded()));
    progression->Update(record);
    progression->Save();
}

void LocationMiniGameTileBoardEvent::CheckTileState(LocationMiniGameTile& tile) {
    const bool isReady = CurrentUnlocks() >= UnlocksNeeded();
    if (isReady) {
        // Removed before it is added, since each further pass over a ready tile comes here again
        // and would otherwise add another handler for the same tap.
        tile.Clicked.RemoveAll(this);
        tile.Clicked.Add(this, &LocationMiniGameTileBoardEvent::OnPlayerClickedOnTile);
    }
    tile.ToggleMiniGameActive(isReady);
}

} // namespace kelmora
