/*
 * Lists the quiz categories and describes them to Boost, so a new value has to be added to both
 * lists.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

enum class IxQuizCategory {
    None,
    Flag,
    CountryOutline,
    // The continents must stay side by side, Africa first and Oceania last, because IsContinent
    // tests for that range.
    ContinentAfrica,
    ContinentNorthAmerica,
    ContinentSouthAmerica,
    ContinentEurope,
    ContinentAsia,
    ContinentOceania,
    ImageCities,
    ImagePlaces,
    Distance
};
BOOST_DESCRIBE_ENUM(IxQuizCategory, None, Flag, CountryOutline, ContinentAfrica, ContinentNorthAmerica,
                    ContinentSouthAmerica, ContinentEurope, ContinentAsia, ContinentOceania, ImageCities, ImagePlaces,
                    Distance)

} // namespace kelmora
