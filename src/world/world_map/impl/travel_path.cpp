/*
 * Draws a curved route between two cities and flies an airplane along it. GeneratePath hands the
 * very points of the drawn line to the airplane, so both follow one curve, and returns the
 * flight's tween. Cleanup kills an unfinished flight and wipes line and trail.
 */
#include "world/world_map/impl/travel_path.hpp"

#include "engine/render/ribbon_renderer.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/image.hpp"
#include "world/world_map/impl/world_map_icon.hpp"

namespace kelmora {

namespace {

constexpr int ROUTE_SEGMENTS = 20;
constexpr float FLIGHT_SECONDS = 3;
constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float TRAIL_START_DELAY = 0.05f;
constexpr float TRAIL_END_DELAY = 0.5f;

} // namespace

std::vector<Vec3> TravelPath::CalculatePath(Vec3 start, Vec3 end) const {
    const Vec3 way = end - start;
    // The way turned a quarter left, so the return trip bends to the other side. From (0,0) to
    // (10,0) with strength 0.2 and spread 0.5, the offset is (0,2) and the control points are
    // (2.5,2) and (7.5,2); the curve peaks at (5,1.5).
    const Vec3 offset = Vec3(-way.y, way.x, 0) * _curveStrength;
    const Vec3 spread = way / 2.0f * _curveSpread;
    const Vec3 first = start + spread + offset;
    const Vec3 second = end - spread + offset;

    std::vector<Vec3> points;
    // Both ends count, so 20 segments give 21 points.
    for (int i = 0; i <= ROUTE_SEGMENTS; ++i) {
        const float t = static_cast<float>(i) / ROUTE_SEGMENTS;
        const float u = 1 - t;
        points.push_back(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
    }
    _lineRenderer->Positions = points;
    return points;
}

void TravelPath::Clear() const {
    _lineRenderer->Positions.clear();
}

void TravelPath::OnStart() {
    _lineRenderer->StartWidth = _lineWidth;
    _lineRenderer->EndWidth = _lineWidth;
}

Tween Airplane::Travel(const std::vector<Vec3>& path, float duration) {
    // The airplane starts on the first point and is tweened through the rest. An empty path throws
    // here.
    GetNode().SetPosition(path.at(0));
    // A flight of 3 s grows until 1.5 s, then shrinks, and leaves its trail from 0.05 s to 2.5 s.
    // The duration must exceed 0.55 s, or the trail would be switched off before it is switched
    // on.
    _flight = Sequence(this)
                  .Insert(0, Tween::Scale(_image, 1.0f, duration / 2).From(0.0f))
                  .Insert(duration / 2, Tween::Scale(_image, 0.0f, duration / 2))
                  .Insert(0, Tween::Fade(_image, 1, FADE_IN_SECONDS).From(0.0f))
                  .Insert(0, Tween::Path(this, {path.begin() + 1, path.end()}, duration, {.Facing = PathFacing::Flat}))
                  .InsertCallback(TRAIL_START_DELAY, [this] { _trailRenderer->Emitting = true; })
                  .InsertCallback(duration - TRAIL_END_DELAY, [this] { _trailRenderer->Emitting = false; });
    return _flight;
}

void Airplane::Reset() {
    // Killed first, or the flight could go on scaling the image and switch the trail on again.
    _flight.Kill();
    _trailRenderer->Clear();
    _trailRenderer->Emitting = false;
    _image->GetNode().SetLocalScale(0);
}

Tween WorldMapHandlers::TravelPathHandler::GeneratePath(const WorldMapIcon& from, const WorldMapIcon& to) {
    return _airplane->Travel(_travelPath->CalculatePath(from.GetNode().Position(), to.GetNode().Position()),
                             FLIGHT_SECONDS);
}

void WorldMapHandlers::TravelPathHandler::Cleanup() {
    _airplane->Reset();
    _travelPath->Clear();
}

} // namespace kelmora
