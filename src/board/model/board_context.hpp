#pragma once

#include "board/model/tile_type.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

/// A vector as board files hold it.
struct Vector3State {
    static constexpr Vector3State One() { return {1, 1, 1}; }
    static Vector3State From(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    operator Vec3() const { return {X, Y, Z}; }

    float X = 0;
    float Y = 0;
    float Z = 0;
};

/// A vector that the file states replaces the default whole, its missing members being 0.
template <>
struct Codec<Vector3State> {
    static void Read(const JsonValue& json, Vector3State& value, const ReadContext&) {
        value = Vector3State::From(Json::Read<Vec3>(json));
    }
    static void Write(JsonWriter& writer, const Vector3State& value) {
        detail::WriteFloats(writer, std::array{value.X, value.Y, value.Z}, "XYZ");
    }
};

struct TileState {
    TileType Type = TileType::Unknown;
    Vector3State Position;
    /// Euler angles.
    Vector3State Rotation;
    /// Carried in the file; a placed tile keeps its template's scale.
    Vector3State Scale = Vector3State::One();
    KELMORA_MEMBERS(TileState, Type, Position, Rotation, Scale)
};

/// Where a landmark stands.
struct UpgradeState {
    std::string Id;
    Vector3State Position;
    Vector3State Rotation;
    Vector3State Scale;
    KELMORA_MEMBERS(UpgradeState, Id, Position, Rotation, Scale)
};

/// Moves and stretches the outline within which the camera may roam. Y is not read.
struct BoardBoundsState {
    Vector3State Offset;
    Vector3State Scale{1.2f, 0, 1.2f};
    KELMORA_MEMBERS(BoardBoundsState, Offset, Scale)
};

/// The loaded board. All handlers and tile events of a board scene share one, which each load refills.
struct BoardContext {
    int TileCount() const { return static_cast<int>(Tiles.size()); }

    /// The index so many steps on round the loop; back for negative ones. Throws for a board without tiles.
    int Around(int index, int steps) const {
        const int64_t count = TileCount();
        if (count == 0) {
            throw std::out_of_range("The board has no tiles.");
        }
        return static_cast<int>(((int64_t{index} + steps) % count + count) % count);
    }

    /// In loop order: a tile's place here is its index everywhere.
    std::vector<TileState> Tiles;
    std::vector<UpgradeState> Upgrades;
    BoardBoundsState Bounds;
};

} // namespace kelmora
