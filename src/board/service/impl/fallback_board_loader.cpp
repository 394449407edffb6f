/*
 * Fills the board context from constant tables, with no file access. Load turns each table row
 * into a tile or landmark state in table order, and ReplaceSpecialTilesWith can then rewrite the
 * types of the loaded tiles. Initialize must have supplied the context before either runs.
 */
#include "board/service/impl/fallback_board_loader.hpp"

namespace kelmora {
namespace {

using enum TileType;

// One tile on the ground plane: Load sets its height to 0 and turns it about the vertical axis
// only. The row order is the tile order, so the Start row becomes the tile at index 0.
struct TileRow {
    TileType Type;
    float X;
    float Z;
    float Turn;
    float Scale;
    // Takes the value of Scale when a row leaves it out. The Start row ends in 1.2 and scales to
    // (1.2, 1.2, 1.2), while the Airport row ends in 1, 0.96 and scales to (1, 1, 0.96).
    float Depth = Scale;
};

struct LandmarkRow {
    const char* Id;
    Vector3State Position;
};

// clang-format off
constexpr TileRow TILES[] = {
    {Start, 1.82f, 1.17f, 150, 1.2f},
    {Empty, 2.14f, 0.7f, -27.948f, 0.96f},
    {Countries, 2.42f, 0.29f, -37, 1},
    {Empty, 2.72f, -0.08f, -37, 0.9f},
    {Empty, 2.98f, -0.46f, -22, 0.9f},
    {Chance, 3.07f, -0.94f, 8, 1},
    {Empty, 2.86f, -1.37f, 41, 0.9f},
    {ContinentSouthAmerica, 2.46f, -1.65f, -35, 1},
    {Empty, 2.06f, -1.93f, 36, 0.9f},
    {Empty, 1.93f, -2.38f, -8, 0.9f},
    {Flags, 2.18f, -2.79f, -45, 1},
    {Empty, 2.6f, -3.06f, 35, 0.9f},
    {Airport, 3.03f, -3.38f, 60.522f, 1, 0.96f},
    {Empty, 2.86f, -3.86f, 35, 0.9f},
    {Empty, 2.48f, -4.16f, -25, 0.9f},
    {Bonus, 2, -4.26f, 8, 1, 0.96f},
    {Empty, 1.58f, -4.04f, 32, 0.9f},
    {Empty, 1.2f, -3.76f, 20, 0.9f},
    {ContinentNorthAmerica, 0.72f, -3.72f, -20, 1},
    {Empty, 0.32f, -4.08f, 45, 0.9f},
    {DurovodIzavo, -0.05f, -4.5f, -210, 1.1f},
    {Empty, -0.52f, -4.24f, 37, 0.9f},
    {Empty, -0.86f, -3.9f, 43, 0.9f},
    {Chance, -1.24f, -3.58f, -40, 1},
    {Empty, -1.48f, -3.16f, -8, 0.9f},
    {Empty, -1.36f, -2.7f, 33, 0.9f},
    {Countries, -0.98f, -2.4f, -43, 1},
    {Empty, -0.66f, -2.04f, 17, 0.91f, 0.889f},
    {Empty, -0.72f, -1.57f, -30, 0.9f},
    {ContinentEurope, -1.1f, -1.27f, 35, 1},
    {Empty, -1.55f, -0.98f, 39, 0.9f},
    {Hospital, -1.95f, -0.58f, -28, 1.1f},
    {Empty, -1.7f, -0.12f, 32, 0.9f},
    {Flags, -1.42f, 0.28f, 37, 1},
    {Empty, -1.12f, 0.66f, -37, 0.9f},
    {Empty, -0.68f, 0.84f, -1, 0.9f},
    {Bonus, -0.22f, 0.68f, 34, 1},
    {Empty, 0.1f, 0.32f, 33, 0.9f},
    {Empty, 0.54f, 0.18f, -16, 0.9f},
    {ContinentAfrica, 0.92f, 0.55f, -44, 1},
    {Empty, 1.33f, 0.95f, -29.13f, 0.96f},
};
// clang-format on

constexpr LandmarkRow LANDMARKS[] = {
    {"Upgrade_0_0", {2, 0, 2}},
    {"Upgrade_0_1", {4, 0, -2.75f}},
    {"Upgrade_0_2", {-1.25f, 0, -4.4f}},
    {"Upgrade_0_3", {-2.9f, 0, -1.35f}},
};
// Shared by the landmarks, whose rows carry only an id and a position.
constexpr Vector3State LANDMARK_SCALE{0.75f, 0.75f, 0.75f};

} // namespace

Task<> FallbackBoardLoader::Load(int /*id*/) {
    context->Tiles.clear();
    for (const TileRow& row : TILES) {
        context->Tiles.push_back({row.Type, {row.X, 0, row.Z}, {0, row.Turn, 0}, {row.Scale, row.Scale, row.Depth}});
    }
    for (const LandmarkRow& row : LANDMARKS) {
        context->Upgrades.push_back({row.Id, row.Position, {}, LANDMARK_SCALE});
    }
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

// Works on the tiles in the context, so it belongs after Load, which rebuilds them with their
// table types. Only the type changes: a Flags tile turned into Chance keeps its place, turn and
// scale. Passing Empty leaves nothing special for a later call to find.
void FallbackBoardLoader::ReplaceSpecialTilesWith(TileType type) {
    for (TileState& tile : context->Tiles) {
        if (tile.Type != Empty && tile.Type != Start) {
            tile.Type = type;
        }
    }
}

} // namespace kelmora
