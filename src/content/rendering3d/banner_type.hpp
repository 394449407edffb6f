#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

/// What the airplane of the cloud transition tows.
enum class BannerType {
    Flag,
    Country,
    Africa,
    Bonus,
    Europe,
    SouthAmerica,
    NorthAmerica,
    Asia,
    Oceania,
    ImageCities,
    ImageFamous,
    Distance
};
BOOST_DESCRIBE_ENUM(BannerType, Flag, Country, Africa, Bonus, Europe, SouthAmerica, NorthAmerica, Asia, Oceania,
                    ImageCities, ImageFamous, Distance)

} // namespace kelmora
