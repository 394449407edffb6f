#pragma once

#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"

namespace kelmora {

/// What lines and trails share: an unlit band with smooth edges that faces the camera. Widths are world units.
class RibbonRenderer : public Drawable {
public:
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;
    /// Stretched from the start to the end.
    std::shared_ptr<Sprite> Picture;
    bool Additive = false;
    int Order = 0;

    int SortOrder() const override { return Order; }

protected:
    void DrawRibbon(DrawPass& pass, std::span<const Vec3> points) const;

private:
    void AddCrossSection(const Camera& camera, Vec3 point, Vec3 direction, float along,
                         std::vector<BatchVertex>& vertices) const;

    KELMORA_COMPONENT(RibbonRenderer, StartWidth, EndWidth, StartColor, EndColor, Optional(Picture), Additive, Order)
};

class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> Positions;
    /// Else the positions are in the node's own space.
    bool UseWorldSpace = true;
    bool Loop = false;

private:
    void Draw(DrawPass& pass) override;

    KELMORA_COMPONENT(LineRenderer, Positions, UseWorldSpace, Loop)
};

/// Follows its node's path through the world; it starts at the node. Disabling it clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    /// How long a point stays, in game time.
    float Seconds = 0.5f;
    float MinVertexDistance = 0.1f;
    /// While it is off, what there is fades away; switching it on again starts a separate trail.
    bool Emitting = true;

    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }

private:
    struct Point {
        Vec3 Position;
        double Time;
        bool StartsStroke;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawPass& pass) override;

    /// The oldest first.
    std::vector<Point> _points;
    bool _wasEmitting = false;
    KELMORA_COMPONENT(TrailRenderer, Seconds, MinVertexDistance, Emitting)
};

} // namespace kelmora
