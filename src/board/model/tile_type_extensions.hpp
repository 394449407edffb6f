#pragma once

#include "board/model/tile_type.hpp"
#include "content/rendering3d/banner_type.hpp"
#include "content/themes/theme_name.hpp"
#include "quiz/model/ix_quiz_category.hpp"

#include <string>

namespace kelmora {

/// What goes with each kind of tile.
namespace TileTypeExtensions {

/// `None` for a tile without a quiz.
IxQuizCategory ToQuizCategory(TileType type);
/// `Empty` for no category.
TileType ToTileType(IxQuizCategory category);
ThemeName ToThemeName(TileType type);
/// Throws for a tile without a banner.
BannerType ToBannerType(TileType type);
/// The address of the quiz host's picture.
std::string ToHostImagePath(TileType type);
/// Throws for a tile without a title.
std::string ToTileTitle(TileType type);
/// False for the tiles that count as dull stops.
bool HasInterestingEvent(TileType type);

} // namespace TileTypeExtensions

} // namespace kelmora
