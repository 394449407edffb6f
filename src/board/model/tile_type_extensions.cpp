/*
 * Answers what goes with a kind of tile, mostly from one table. The lookups of category, theme,
 * banner, host and title go through FactsOf, which gives defaults for a type without a row.
 * ToTileType searches the same table by category, and HasInterestingEvent uses a short list of its
 * own.
 */
#include "board/model/tile_type_extensions.hpp"

#include "engine/core/enum_name.hpp"

#include <algorithm>

namespace kelmora {

namespace {

// The defaults let a row stop early: Airport states only its type and title, and so has no quiz,
// no banner, the default theme and the general host.
struct TileFacts {
    TileType Type;
    std::string_view Title;
    IxQuizCategory Category = IxQuizCategory::None;
    ThemeName Theme = ThemeName::Default;
    std::optional<BannerType> Banner;
    std::string_view Host = "general";
};

using Tile = TileType;
using Quiz = IxQuizCategory;
using Banner = BannerType;
using enum ThemeName;

// A category's own tile comes before any other tile that asks it.
constexpr TileFacts TILES[] = {
    {Tile::Start, "Start"},
    {Tile::Airport, "Airport"},
    {Tile::Hospital, "Hospital"},
    {Tile::Flags, "Flags", Quiz::Flag, Purple, Banner::Flag, "flags"},
    {Tile::Countries, "Country", Quiz::CountryOutline, DarkBlue, Banner::Country, "countries"},
    {Tile::ContinentAfrica, "Africa", Quiz::ContinentAfrica, LightBlue, Banner::Africa, "africa"},
    {Tile::ContinentNorthAmerica, "North America", Quiz::ContinentNorthAmerica, LightBlue, Banner::NorthAmerica,
     "north_america"},
    {Tile::ContinentSouthAmerica, "South America", Quiz::ContinentSouthAmerica, LightBlue, Banner::SouthAmerica,
     "south_america"},
    {Tile::ContinentEurope, "Europe", Quiz::ContinentEurope, LightBlue, Banner::Europe, "europe"},
    {Tile::ContinentAsia, "Asia", Quiz::ContinentAsia, LightBlue, Banner::Asia, "asia"},
    {Tile::ContinentOceania, "Oceania", Quiz::ContinentOceania, LightBlue, Banner::Oceania, "oceania"},
    {Tile::ContinentAntarctica, "Antarctica"},
    {Tile::ContinentAny, "Continent"},
    {Tile::Bonus, "Bonus", Quiz::None, Pink, Banner::Bonus},
    {Tile::Chance, "Chance"},
    {Tile::DurovodIzavo, "Durovod Izavo"},
    {Tile::ImageSeekrCities, "Capitals", Quiz::ImageCities, LightBlue, Banner::ImageCities},
    {Tile::ImageSeekrPlaces, "Famous Places", Quiz::ImagePlaces, LightBlue, Banner::ImageFamous},
    {Tile::Distance, "Distance", Quiz::Distance, LightBlue, Banner::Distance},
    {Tile::LocationMiniGameQuiz, "", Quiz::Flag, Purple, Banner::Flag},
    {Tile::LocationMiniGameEntryPoint, "Location Game"},
};

// Distance counts as dull although its row above has a quiz and a banner. A type that is not
// listed, even Unknown, counts as interesting.
constexpr TileType NonInterestingTileTypes[] = {Tile::Empty, Tile::Start, Tile::Airport, Tile::Hospital,
                                                Tile::Distance};

TileFacts FactsOf(TileType type) {
    const auto* found = std::ranges::find(TILES, type, &TileFacts::Type);
    // Empty and LocationMiniGameCheckpoint, for example, have no row and end up with the defaults.
    return found != std::end(TILES) ? *found : TileFacts{type};
}

} // namespace

IxQuizCategory TileTypeExtensions::ToQuizCategory(TileType type) {
    return FactsOf(type).Category;
}

TileType TileTypeExtensions::ToTileType(IxQuizCategory category) {
    // The first match wins: Flag stands in the rows of Flags and LocationMiniGameQuiz, and gives
    // Flags.
    const auto* found = std::ranges::find(TILES, category, &TileFacts::Category);
    // Without the test for None, that category would match the row of Start, which has no quiz,
    // and give Start instead of Empty.
    return category != Quiz::None && found != std::end(TILES) ? found->Type : Tile::Empty;
}

ThemeName TileTypeExtensions::ToThemeName(TileType type) {
    return FactsOf(type).Theme;
}

BannerType TileTypeExtensions::ToBannerType(TileType type) {
    const auto banner = FactsOf(type).Banner;
    // A title does not imply a banner: ContinentAntarctica and Chance have the one without the
    // other, and throw here.
    if (!banner) {
        throw std::invalid_argument(fmt::format("Invalid banner type for {}", type));
    }
    return *banner;
}

std::string TileTypeExtensions::ToHostImagePath(TileType type) {
    return fmt::format("Assets/Images/MiniGames/host_avatar_{}", FactsOf(type).Host);
}

std::string TileTypeExtensions::ToTileTitle(TileType type) {
    const std::string_view title = FactsOf(type).Title;
    if (title.empty()) {
        throw std::out_of_range(fmt::format("The tile type {} has no title.", type));
    }
    return std::string(title);
}

bool TileTypeExtensions::HasInterestingEvent(TileType type) {
    return std::ranges::count(NonInterestingTileTypes, type) == 0;
}

} // namespace kelmora
