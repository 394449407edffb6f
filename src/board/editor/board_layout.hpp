#pragma once

/// What the tools of the board editor's scene agree on.
namespace kelmora::BoardLayout {

/// The names of the two nodes under which a board is laid out.
inline constexpr auto TILES_ROOT = "Tiles";
inline constexpr auto UPGRADES_ROOT = "Upgrades";

inline constexpr auto FILE_CATEGORY = "0. <color=#7bed9f>Board file</color>";
inline constexpr auto BOUNDS_CATEGORY = "0. <color=#70a1ff>Camera bounds</color>";
inline constexpr auto PREVIEW_CATEGORY = "0. <color=#ffdd59>Try the board</color>";

} // namespace kelmora::BoardLayout
