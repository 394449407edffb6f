#pragma once

#include "engine/core/signal.hpp"

#include <string>
#include <vector>

/// The app-wide signals through which modules that don't know each other work together. They outlive every scene, so
/// always subscribe with an owner.
namespace kelmora::Events {

/// The heads-up displays and the landmarks' icons hide and show themselves.
inline Signal<> HideUI;
inline Signal<> ShowUI;
/// True locks and false releases. The locks are flags, not counters.
inline Signal<bool> ToggleInputLock;
inline Signal<bool> ToggleCameraLock;
inline Signal<> ChanceEventTriggered;
inline Signal<> ViewShown;

namespace Board {

/// With the tile's index: for every tile of a walk, the last one included, and for a teleport's target.
inline Signal<int> PlayerSteppedOnTile;
/// With the tile's index, after the walk's last `PlayerSteppedOnTile`.
inline Signal<int> PlayerStoppedOnTile;
/// With the target tile's index, before the pawn moves.
inline Signal<int> MoveToInitiated;
inline Signal<> Loaded;
/// The next area's board has loaded after an area was completed.
inline Signal<> NewBoardLoaded;
/// With the numbers of the tile types that the new area brings.
inline Signal<std::vector<int>> ShowNewTiles;
/// With the landmark's id.
inline Signal<std::string> UpgradePurchased;
inline Signal<std::string> UpgradeAnimationFinished;
inline Signal<> ShowExplorationHud;
inline Signal<> SwitchToBoardHud;
inline Signal<> ShowBoardHud;
/// The roll button answers these two with a free roll.
inline Signal<> HospitalTileLanded;
inline Signal<> DistanceTileLanded;

} // namespace Board
} // namespace kelmora::Events
