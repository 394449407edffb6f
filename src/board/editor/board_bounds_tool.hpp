#pragma once

#include "board/model/board_context.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Shapes the outline within which the board's camera may roam, and draws it into the scene.
class BoardBoundsTool final : public Component {
public:
    /// Works the outline out anew. Without tiles it stays as it was.
    void Show();
    BoardBoundsState GetState() const { return {{_offset.x, 0, _offset.y}, {_scale.x, 0, _scale.y}}; }

private:
    void OnStart() override;
    void OfferActions();
    void Draw();

    Vec2 _offset{0};
    Vec2 _scale{1};
    std::vector<Vec3> _path;
    Ref<Node> _drawing;
    KELMORA_COMPONENT(BoardBoundsTool, _offset, _scale)
};

} // namespace kelmora
