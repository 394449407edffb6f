#pragma once

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

/// Stretches its rectangle, whose pivot is its centre, between two anchored positions.
class DashedLineUI final : public Component {
public:
    void Initialize(Vec2 start, Vec2 end) const {
        const Vec2 way = end - start;
        GetRect().SetAnchoredPosition(start + way * 0.5f);
        GetRect().SetWidth(glm::length(way));
        GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    }

    KELMORA_COMPONENT(DashedLineUI)
};

} // namespace kelmora
