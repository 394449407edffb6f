#pragma once

#include "engine/ui/graphic.hpp"

namespace kelmora {

/// A line of one colour through points of the node's own space.
class CanvasLineRenderer final : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void BuildMesh(UiMesh& mesh) override;

    std::vector<Vec2> _points;
    float _thickness = 5;
    KELMORA_COMPONENT(CanvasLineRenderer, Named("Points", _points), Named("Thickness", _thickness))
};

} // namespace kelmora
