#pragma once

#include "engine/scene/component.hpp"
#include "world/world_map/world_map_service.hpp"

namespace kelmora {

class Image;
class LineRenderer;
class TrailRenderer;

/// The curved route between two cities.
class TravelPath final : public Component {
public:
    /// Draws the route between two places of the world, and gives its points.
    std::vector<Vec3> CalculatePath(Vec3 start, Vec3 end) const;
    void Clear() const;

private:
    void OnStart() override;

    Ref<LineRenderer> _lineRenderer;
    /// How far it bends sideways, as a share of its length, and how far the bend is spread towards its middle.
    float _curveStrength = 0;
    float _curveSpread = 0;
    float _lineWidth = 0.25f;
    KELMORA_COMPONENT(TravelPath, _lineRenderer, _curveStrength, _curveSpread, _lineWidth)
};

/// The little airplane, which grows as it climbs and shrinks as it lands.
class Airplane final : public Component {
public:
    Tween Travel(const std::vector<Vec3>& path, float duration);
    void Reset();

private:
    void OnCreate() override { Reset(); }

    Ref<TrailRenderer> _trailRenderer;
    Ref<Image> _image;
    Tween _flight;
    KELMORA_COMPONENT(Airplane, _trailRenderer, _image)
};

namespace WorldMapHandlers {

class TravelPathHandler final : public ITravelPathHandler {
public:
    /// `stage` is the node below which the map lies.
    explicit TravelPathHandler(const Node& stage)
        : _travelPath(stage.GetInChildren<TravelPath>()), _airplane(stage.GetInChildren<Airplane>()) {}

    Tween GeneratePath(const WorldMapIcon& from, const WorldMapIcon& to) override;
    void Cleanup() override;
    RectTransform& GetAirplane() const override { return _airplane->GetRect(); }

private:
    Ref<TravelPath> _travelPath;
    Ref<Airplane> _airplane;
};

} // namespace WorldMapHandlers

} // namespace kelmora
