/*
 * Checks the geometry of the quiz maps from the bottom up: the projection and distances, then the
 * context that chooses tiles, scale and offset for a box of coordinates, then the pin and the
 * world view built on them. Normalised positions run from 0 to 1, with north at 1, and the world
 * is 8 tiles wide. The context tests are pure arithmetic, while the last two build real nodes and
 * step time. The expected numbers tie pins, taps and tiles to one another, so a change to one
 * formula shows up as a disagreement.
 */
#include "engine/assets/asset_library.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/canvas_line_renderer.hpp"
#include "engine/ui/raw_image.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/geo_map/image_seekr_correct_location_pin.hpp"
#include "quiz/location/coordinate_extensions.hpp"
#include "quiz/location/location_helper.hpp"
#include "quiz/world_question/world_map.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

namespace {

using namespace CoordinateExtensions;

constexpr Coordinate LONDON{51.5074, -0.1278};
constexpr Coordinate NEW_YORK{40.7128, -74.006};
constexpr Rect SQUARE{{0, 0}, {300, 300}};

std::shared_ptr<IxLocation> PlaceAt(Coordinate coordinates) {
    return std::make_shared<IxLocation>(IxLocation{.Coordinates = coordinates});
}

TEST(LocationGeometry, ProjectsAndMeasures) {
    // By the Mercator formula this is 0.5 + ln(tan 75°) / 2π, about 0.7096, with the equator at
    // 0.5. The pole, which would be infinite, is held at 1, and so is a longitude of 200, which is
    // clamped and not wrapped round.
    EXPECT_NEAR(NormalizedLat({60, 0}), 0.7096003591395806, 1e-15);
    EXPECT_NEAR(NormalizedLat({90, 0}), 1, 1e-12);
    EXPECT_EQ(NormalizedLng({0, 200}), 1);
    EXPECT_NEAR(FromNormalised({0, 0}).Lat, MERCATOR_MIN_LATITUDE, 1e-9);
    // A quarter of a great circle on a sphere of radius 6371 km. The next pair are exact
    // antipodes, half the circumference apart, where rounding can easily turn an arc function's
    // result into NaN.
    EXPECT_NEAR(DistanceKm({0, 0}, {0, 90}), 10007.543398010286, 1e-9);
    EXPECT_NEAR(DistanceKm({-12, 1}, {12, -179}), 20015.0868, 1e-3);
}

TEST(GeoMapContext, EachContinentGetsItsTilesAndScale) {
    struct Case {
        Coordinate Place;
        MapTileId FirstTile;
        int GridSize;
        float Scale;
    };
    const Case cases[] = {
        {{0, 20}, {3, 3}, 3, 1.5648f},    {{35, 105}, {4, 3}, 4, 1.4841f},  {{36, 10}, {3, 4}, 3, 1.9198f},
        {{0, -150}, {0, 4}, 3, 1.1076f},  {{-12, -77}, {1, 2}, 3, 1.5620f}, {{-75, 0}, {3, 0}, 3, 1.4032f},
        {{-34, 151}, {6, 2}, 3, 1.8785f},
    };
    for (const Case& expected : cases) {
        // Goes the whole way from a place to a map: the closest continent's box, padding around
        // it, then the context. The tiles are compared by their first one, the lowest in column
        // and row.
        BoundingBox box = LocationHelper::GetClosestContinent(expected.Place);
        LocationHelper::AddPadding(box, 0.5);
        const GeoMapControllerContext context(*box.Min, *box.Max);
        EXPECT_EQ(context.TileIds().front(), expected.FirstTile) << expected.Place.ToString();
        EXPECT_EQ(context.GridSize(), expected.GridSize);
        EXPECT_NEAR(context.ScaleFactor(), expected.Scale, 1e-3f);
    }

    BoundingBox pair = LocationHelper::GetEncapsulatingBoundingBox({PlaceAt(LONDON), PlaceAt({48.8566, 2.3522})});
    LocationHelper::CeilToTiles(pair, 2);
    EXPECT_NEAR(GeoMapControllerContext(*pair.Min, *pair.Max).ScaleFactor(), 2.2354f, 1e-3f);
    // A box without any size would make the scale a division by zero; the result has to stay
    // finite.
    EXPECT_TRUE(std::isfinite(GeoMapControllerContext({0, 0}, {0, 0}).ScaleFactor()));
}

TEST(GeoMapContext, PinsAndTapsAgreeWithTheTilesOnABoxThatIsNotSquare) {
    const GeoMapControllerContext context(NEW_YORK, LONDON);
    const Vec2 pin = context.GetMapPixelPositionFromCoordinate(LONDON, SQUARE);

    // The side of a tile on the map: the map's width over the tiles in a row, times the scale.
    const float tileSize = SQUARE.Size.x / static_cast<float>(context.GridSize()) * context.ScaleFactor();
    const MapTileId first = context.TileIds().front();
    // Finds London a second way, from the tiles. It lies about 4.00 tiles from the west and 5.34
    // from the south, less the first tile. If the two ways differed, pins would stand beside the
    // places drawn on the map.
    const Vec2 inTiles(NormalizedLng(LONDON) * 8 - first.X, NormalizedLat(LONDON) * 8 - first.Y);
    EXPECT_LT(glm::distance(pin, context.CalculateMapOffset(SQUARE) + inTiles * tileSize), 0.01f);
    // The way back, as for a tap: the pin's pixel divided by the map's size must give London
    // again.
    EXPECT_LT(DistanceKm(context.GetCoordinateFromNormalizedMapPosition(pin / SQUARE.Size), LONDON), 0.1);
}

TEST(GeoMapContext, TheTilesFillTheMapAlsoAlongTheShorterSpan) {
    const Coordinate tokyo{35.69, 139.69};
    const Coordinate beijing{39.91, 116.4};
    // The box spans about 23 degrees of longitude and 4 of latitude. Were the scale or offset
    // right for the longer side alone, an empty strip would remain along the other.
    BoundingBox box = LocationHelper::GetEncapsulatingBoundingBox({PlaceAt(tokyo), PlaceAt(beijing)});
    LocationHelper::CeilToTiles(box, 2);
    const GeoMapControllerContext context(*box.Min, *box.Max);
    const Vec2 farCorner = context.CalculateMapOffset(SQUARE) + SQUARE.Size * context.ScaleFactor();
    EXPECT_GE(farCorner.x, SQUARE.Size.x);
    EXPECT_GE(farCorner.y, SQUARE.Size.y);
    // The full range of longitudes needs all 8 columns.
    EXPECT_EQ(GeoMapControllerContext({10, -180}, {20, 180}).GridSize(), 8);
}

using GeoMapPartsTest = EngineTest;

TEST_F(GeoMapPartsTest, TheCorrectPinsTooltipStaysOnTheMap) {
    const Ref<Node> map = Build(R"({"RectTransform":{"SizeDelta":[320,320]}})");
    const auto pin =
        Resources().Get<Template>("quiz/geo_map_correct_pin")->Instantiate<ImageSeekrCorrectLocationPin>(map);
    RunFor(1.5);
    // One place well inside the map and three close to its edges, where a tooltip in its usual
    // position could stick out.
    for (const Vec2 place : {Vec2(160, 60), Vec2(5, 20), Vec2(315, 100), Vec2(160, 310)}) {
        // The pin is moved before it gets its context, since the context brings the map's rect
        // that the tooltip has to fit into.
        pin->GetRect().SetAnchoredPosition(place);
        pin->SetContext(std::make_shared<ImageSeekrCorrectPinContext>(nullptr, "Lima", &map->GetRect()));
        for (const Vec3 corner : pin->GetNode().Find("Tooltip")->GetRect().WorldCorners()) {
            EXPECT_TRUE(map->GetRect().LocalRect().Contains(corner)) << place.x << ", " << place.y;
        }
    }
}

TEST_F(GeoMapPartsTest, TheWorldViewFramesTwoPlacesAcrossTheDateLineAndJoinsThem) {
    const auto view = Resources().Get<Template>("quiz/world_question")->Instantiate<QuizQuestions::WorldMap>();
    const auto line = view->GetNode().GetInChildren<CanvasLineRenderer>();
    // The longitudes are 262.1 degrees apart one way and 97.9 across the date line. The shorter
    // way puts 139.7 at the left and -122.4 at the right, each 40 units from its side.
    view->SetContext(std::make_shared<QuizQuestions::WorldMapContext>(
        std::vector{PlaceAt({35.7, 139.7}), PlaceAt({37.8, -122.4})}, 60, 60, 40));
    view->PlayInAnimation();
    RunFor(0.9);
    // The line is drawn only after the view has come in, so it has no points yet at 0.9 s.
    EXPECT_TRUE(line->Points().empty());
    RunFor(0.6);
    ASSERT_EQ(line->Points().size(), 2u);
    EXPECT_NEAR(line->Points()[0].x, 40, 0.5f);
    EXPECT_NEAR(line->Points()[1].x, view->GetRect().Size().x - 40, 0.5f);

    // A drag of 20 to the right has to take the line along, from about 40 to beyond 50.
    view->OnDrag({20, 0});
    EXPECT_GT(line->Points()[0].x, 50);
}

} // namespace

} // namespace kelmora
