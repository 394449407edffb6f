/*
 * Numbers the kinds of tile, and describes them to Boost so that code can list them and find their
 * names.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

enum class TileType {
    Unknown = 0,
    Empty = 1,
    Start = 2,
    Airport = 3,
    Hospital = 4,
    Flags = 10,
    Countries = 20,
    ContinentAfrica = 30,
    ContinentNorthAmerica = 31,
    ContinentSouthAmerica = 32,
    ContinentEurope = 33,
    ContinentAsia = 34,
    ContinentOceania = 35,
    ContinentAntarctica = 36,
    /// Only a search key, for any continent's tile.
    ContinentAny = 37,
    Bonus = 40,
    Chance = 50,
    DurovodIzavo = 60,
    ImageSeekrCities = 70,
    ImageSeekrPlaces = 71,
    Distance = 80,
    LocationMiniGameCheckpoint = 90,
    LocationMiniGameQuiz = 91,
    LocationMiniGameEntryPoint = 92,
};
// The macro does not read the enum itself. An enumerator left out here still compiles, but
// reflection does not know it, so a new kind of tile must be added to both lists.
BOOST_DESCRIBE_ENUM(TileType, Unknown, Empty, Start, Airport, Hospital, Flags, Countries, ContinentAfrica,
                    ContinentNorthAmerica, ContinentSouthAmerica, ContinentEurope, ContinentAsia, ContinentOceania,
                    ContinentAntarctica, ContinentAny, Bonus, Chance, DurovodIzavo, ImageSeekrCities, ImageSeekrPlaces,
                    Distance, LocationMiniGameCheckpoint, LocationMiniGameQuiz, LocationMiniGameEntryPoint)

} // namespace kelmora
