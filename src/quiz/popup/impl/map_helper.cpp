/*
 * Frames the map for two kinds of question: each finds a box around what matters, widens it and
 * gives the map a context made from it.
 */
#include "quiz/popup/impl/map_helper.hpp"

#include "quiz/geo_map/geo_map_pin.hpp"
#include "quiz/location/location_helper.hpp"

namespace kelmora {
namespace {

constexpr double CONTINENT_PADDING_DEGREES = 0.5;
constexpr int DISTANCE_MAP_MIN_TILES = 2;

} // namespace

void MapHelper::InitializeContinentGame(GeoMapController& map, const Coordinate& correctLocation) {
    BoundingBox box = LocationHelper::GetClosestContinent(correctLocation);
    LocationHelper::AddPadding(box, CONTINENT_PADDING_DEGREES);
    map.SetContext(std::make_shared<GeoMapControllerContext>(*box.Min, *box.Max, std::vector{correctLocation}));
}

void MapHelper::InitializeDistanceGame(GeoMapController& map, const IxQuizQuestionDistance& question,
                                       const std::shared_ptr<Template>& pinTemplate) {
    const auto& places = question.Locations;
    BoundingBox box = LocationHelper::GetEncapsulatingBoundingBox(places);
    LocationHelper::CeilToTiles(box, DISTANCE_MAP_MIN_TILES);
    map.SetContext(std::make_shared<GeoMapControllerContext>(*box.Min, *box.Max));
    for (const auto& place : places) {
        // A place without an `Id` goes by its name. One without coordinates makes `value()` throw
        // before its pin is set.
        const Ref<Node> pin =
            map.SetCustomPin(place->Id.value_or(place->LocationName), place->Coordinates.value(), pinTemplate);
        pin->Get<GeoMapDistancePin>()->SetTitle(place->LocationName);
    }
    // With fewer than two places `at` throws, after the pins have been set. Places from the third
    // on get a pin but no line.
    map.ShowLine("line", places.at(0)->Coordinates.value(), places.at(1)->Coordinates.value());
}

} // namespace kelmora
