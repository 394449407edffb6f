#pragma once

#include "engine/ui/graphic.hpp"

namespace kelmora {

/// Slowly turning rays from the node's origin that fade out at its rectangle's farthest corner. Being plain triangles,
/// they are sharp at any size and cost a fraction of a screen-sized picture.
class Sunburst final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh) override;
    void Update() override;

    int _rayCount = 12;
    float _degreesPerSecond = 6;
    float _angle = 0;
    KELMORA_COMPONENT(Sunburst, Named("Rays", _rayCount), Named("Speed", _degreesPerSecond))
};

} // namespace kelmora
