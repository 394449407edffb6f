#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

class Texture;

/// Degrees, north and east being positive.
struct Coordinate {
    std::string ToString() const { return fmt::format("{}, {}", Lat, Lng); }

    double Lat = 0;
    double Lng = 0;
    KELMORA_MEMBERS(Coordinate, Lat, Lng)
};

/// From south-west to north-east. It never wraps: `Min` is the western edge even beyond -180 degrees.
struct BoundingBox {
    BoundingBox() = default;
    BoundingBox(double minLat, double minLng, double maxLat, double maxLng)
        : Min({minLat, minLng}), Max({maxLat, maxLng}) {}

    std::optional<Coordinate> Min;
    std::optional<Coordinate> Max;
    KELMORA_MEMBERS(BoundingBox, Min, Max)
};

enum class IxLocationType { None, Country, City, Custom };
BOOST_DESCRIBE_ENUM(IxLocationType, None, Country, City, Custom)

enum class Continent { Unknown, Africa, Asia, Europe, NorthAmerica, SouthAmerica, Oceania, Antarctica };
BOOST_DESCRIBE_ENUM(Continent, Unknown, Africa, Asia, Europe, NorthAmerica, SouthAmerica, Oceania, Antarctica)

/// A place in a quiz. The quiz store fills in the two pictures when it hands the quiz out.
struct IxLocation {
    std::optional<std::string> Id;
    std::string LocationName;
    IxLocationType Type = IxLocationType::None;
    std::optional<Coordinate> Coordinates;
    kelmora::Continent Continent = Continent::Unknown;
    std::optional<std::string> FlagUrl;
    std::shared_ptr<Texture> FlagTexture;
    std::optional<std::string> OutlineUrl;
    std::shared_ptr<Texture> OutlineTexture;
    std::optional<std::string> CountryCode;
    KELMORA_MEMBERS(IxLocation, Id, LocationName, Type, Coordinates, Continent, FlagUrl, OutlineUrl, CountryCode)
};

} // namespace kelmora
