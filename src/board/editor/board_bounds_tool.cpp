/*
 * Builds an outline around the board's tiles: their positions, in path order, become a rounded
 * closed shape, which the offset and scale then adjust and `Draw` shows as spheres and bars. Each
 * button in the debug panel changes one of those values and runs the whole chain again through
 * `Show`. The path is derived; the offset and scale are what `GetState` hands on.
 */
#include "board/editor/board_bounds_tool.hpp"

#include "board/editor/board_layout.hpp"
#include "board/editor/shoelace_pathfinder.hpp"
#include "board/tiles/tile.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/geometry/shape_helper.hpp"

namespace kelmora {
namespace {

constexpr int OUTLINE_POINTS = 24;
constexpr float ROUNDNESS = 2;
constexpr float OUTLINE_HEIGHT = 0.2f;
constexpr float LINE_THICKNESS = 0.04f;
constexpr float POINT_RADIUS = 0.05f;
constexpr float EDIT_STEP = 0.1f;

} // namespace

void BoardBoundsTool::Show() {
    const Ref<Node> root = Scenes::Find(BoardLayout::TILES_ROOT);
    if (!root) {
        return;
    }
    std::vector<Vec3> points;
    for (const Ref<Tile>& tile : ShoelacePathfinder::FindPath(*root)) {
        points.push_back(tile->GetNode().Position());
    }
    if (points.empty()) {
        return;
    }
    // Starts from the tile positions each time, so repeated edits don't pile up on an outline that
    // was already moved and scaled.
    _path = ShapeHelper::GenerateBlobPath(points, OUTLINE_POINTS, 1, ROUNDNESS);
    // The second component of `_offset` and `_scale` belongs to Z. The height comes in here, and
    // the scale of 1 below keeps it.
    ShapeHelper::ApplyOffset(_path, {_offset.x, OUTLINE_HEIGHT, _offset.y});
    ShapeHelper::ApplyScale(_path, {_scale.x, 1, _scale.y});
    Draw();
}

void BoardBoundsTool::OnStart() {
    OfferActions();
    Show();
}

void BoardBoundsTool::OfferActions() {
    const auto actions = std::make_shared<OptionContainer>(BoardLayout::BOUNDS_CATEGORY);
    // `value` refers to a field of this component, so the stored callbacks can use it after this
    // method returns, for as long as the component lives.
    const auto offer = [&](std::string_view name, float& value) {
        actions->AddValue(std::string(name), [&value] { return fmt::format("{:.2f}", value); });
        // Gives two buttons for each value, such as "Offset X -0.1" and "Offset X +0.1".
        for (const float step : {-EDIT_STEP, EDIT_STEP}) {
            actions->AddButton(fmt::format("{} {:+}", name, step), [this, &value, step] {
                value += step;
                Show();
            });
        }
    };
    offer("Offset X", _offset.x);
    offer("Offset Z", _offset.y);
    offer("Scale X", _scale.x);
    offer("Scale Z", _scale.y);
    DebugPanel::AddOptionContainer(actions, this);
}

void BoardBoundsTool::Draw() {
    // The spheres and bars hang under this node, so it has to go before each redraw or the
    // outlines would pile up.
    if (_drawing) {
        _drawing->Destroy();
    }
    _drawing = Node::Create("BoundsOutline", &GetNode());
    for (size_t i = 0; i < _path.size(); ++i) {
        // The remainder closes the loop: in a path of 24 points, point 23 is joined to point 0.
        const Vec3 next = _path[(i + 1) % _path.size()];
        ShapeHelper::CreateSphere(_path[i], POINT_RADIUS)->SetParent(_drawing);
        // Two neighbours at the same spot give a bar no length and no direction, so only the
        // sphere is drawn.
        if (next != _path[i]) {
            ShapeHelper::CreateLineCube(_path[i], next, LINE_THICKNESS)->SetParent(_drawing);
        }
    }
}

} // namespace kelmora
