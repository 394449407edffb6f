#pragma once

#include "engine/ui/graphic.hpp"

namespace kelmora {

struct GradientStop {
    /// 0..1.
    float At = 0;
    Color Tint;
    KELMORA_MEMBERS(GradientStop, At, Named("Color", Tint))
};

/// The way from a gradient's first colour to its last. `Radial` goes out from the centre to the farthest corner.
enum class GradientDirection { Down, Up, Right, Left, Radial };
BOOST_DESCRIBE_ENUM(GradientDirection, Down, Up, Right, Left, Radial)

/// Multiplies the colours of the graphics on its node by a gradient across their rectangle. Costs nothing per pixel.
class GradientEffect final : public Component {
public:
    /// In rising order.
    const std::vector<GradientStop>& Keys() const { return _keys; }
    void SetKeys(std::vector<GradientStop> keys);
    /// Two keys, at the ends.
    void SetColors(Color first, Color second) { SetKeys({{0, first}, {1, second}}); }

    bool IsOpaque() const;
    void Apply(UiMesh& mesh) const;

private:
    void OnLoaded() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh() const;
    Color Evaluate(float at) const;
    void ApplyLinear(UiMesh& mesh, const Rect& area) const;
    void ApplyRadial(UiMesh& mesh, const Rect& area) const;

    std::vector<GradientStop> _keys;
    /// A short way to author evenly spaced keys.
    std::vector<Color> _evenColors;
    GradientDirection _direction = GradientDirection::Down;
    Vec2 _center{0.5f};
    KELMORA_COMPONENT(GradientEffect, Named("Keys", _keys), Named("Colors", _evenColors),
                      Named("Direction", _direction), Named("Center", _center))
};

} // namespace kelmora
