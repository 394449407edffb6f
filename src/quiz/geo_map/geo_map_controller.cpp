/*
 * Fills a map with tiles, pins and lines for one context at a time. SetContext clears the old
 * content, listens for clicks and starts loading tiles; when they arrive, the grid is laid out and
 * the context's own pins are placed. Custom pins share the _pins list with those, so sorting,
 * resizing and clearing treat them alike. Positions are worked out from coordinates, which lets a
 * change of size place everything again.
 */
#include "quiz/geo_map/geo_map_controller.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "frame/services/services.hpp"
#include "quiz/geo_map/impl/dashed_line_ui.hpp"

namespace kelmora {

void GeoMapController::SetContext(std::shared_ptr<GeoMapControllerContext> context) {
    // Clearing also removes the click listener, so it isn't added twice, and makes a load still
    // under way give up.
    Clear();
    _context = std::move(context);
    _inputController->MapClicked.Add(this, &GeoMapController::OnMapClicked);
    Initialise(_context);
}

// Needs a context, as the position is worked out from it. For an id that already exists, the given
// template is ignored.
Ref<Node> GeoMapController::SetCustomPin(const std::string& id, Coordinate coordinate,
                                         const std::shared_ptr<Template>& pinTemplate) {
    Ref<Node>& object = _customPins[id];
    if (!object) {
        object = (pinTemplate ? pinTemplate : _pinTemplate)->Instantiate(_pinsContainer);
        object->SetName(id);
        _pins.push_back({object});
    }
    Place(*std::ranges::find(_pins, object, &Pin::Object), coordinate);
    return object;
}

void GeoMapController::ShowLine(const std::string& id, Coordinate from, Coordinate to) {
    if (_customLines.contains(id)) {
        return;
    }
    const Ref<Node> line = _lineTemplate->Instantiate(_linesContainer);
    line->SetName(id);
    Place(_customLines[id] = {line, from, to});
}

void GeoMapController::OnDisable() {
    Clear();
}

void GeoMapController::OnRectChanged() {
    if (!_context) {
        return;
    }
    LayOutGrid();
    // Moves the pins directly instead of through Place, which would replay their entrances on each
    // change of size.
    for (const Pin& pin : _pins) {
        pin.Object->GetRect().SetAnchoredPosition(PositionOf(pin.Place));
    }
    for (const auto& [id, line] : _customLines) {
        Place(line);
    }
}

Task<> GeoMapController::Initialise(std::shared_ptr<GeoMapControllerContext> context) {
    const int clearing = _clearings;
    MapTiles pictures = co_await Services::Get<IQuizAssetService>()->LoadMapTiles(Require(context).TileIds());
    // If a first load starts at count 1 and a new context raises it to 2, the first finds 1 != 2
    // and leaves the newer map alone.
    if (clearing != _clearings) {
        co_return;
    }
    for (size_t i = 0; i < context->TileIds().size(); ++i) {
        const auto& picture = pictures[context->TileIds()[i]];
        // The at() call throws if the component has fewer images than the context has tiles.
        _tiles.at(i)->SetSprite(picture);
        // A tile without a picture keeps its cell, and lets the sea beneath it show.
        _tiles.at(i)->SetAlpha(picture ? 1 : 0);
        _tiles.at(i)->SetActive(true);
    }
    LayOutGrid();
    for (const Coordinate& coordinate : context->Pins()) {
        Place(_pins.emplace_back(_pinTemplate->Instantiate(_pinsContainer)), coordinate);
    }
    context->OnInitialized.Raise();
}

void GeoMapController::Clear() {
    ++_clearings;
    _inputController->MapClicked.RemoveAll(this);
    for (const Ref<Image>& tile : _tiles) {
        tile->SetActive(false);
        tile->SetSprite(nullptr);
    }
    const auto remove = [](const Ref<Node>& object) {
        if (object) {
            object->SetActive(false);
            object->Destroy();
        }
    };
    // The lists are emptied before their nodes are destroyed. Custom pins are in _pins too, so
    // _customPins just needs clearing afterwards.
    for (const Pin& pin : std::exchange(_pins, {})) {
        remove(pin.Object);
    }
    for (const auto& [id, line] : std::exchange(_customLines, {})) {
        remove(line.Line);
    }
    _customPins.clear();
}

// Cells are sized for an unscaled grid as wide as the map, and the scale then enlarges it. On a
// 600 wide map, a box two tiles wide that touches three columns gets cells of 200 and a scale of
// 1.5, so each tile shows at 300. If the box starts half a tile in, the offset is -150.
void GeoMapController::LayOutGrid() const {
    const Rect& area = _mapRect->LocalRect();
    _gridLayout->SetCellSize(Vec2(area.Size.x / static_cast<float>(_context->GridSize())));
    _gridLayout->SetColumns(_context->GridSize());
    _gridLayout->GetRect().SetSize(area.Size);
    _gridLayout->GetNode().SetLocalScale(_context->ScaleFactor());
    _offset->SetSize(area.Size);
    _offset->SetAnchoredPosition(_context->CalculateMapOffset(area));
}

// Hiding and showing a pin plays its entrance again. Pins further south are drawn over those behind them.
void GeoMapController::Place(Pin& pin, Coordinate coordinate) {
    pin.Place = coordinate;
    pin.Object->SetActive(false);
    pin.Object->GetRect().SetAnchoredPosition(PositionOf(coordinate));
    pin.Object->SetActive(true);

    // Sorted from north to south, so latitudes 60, 48 and 10 are drawn in that order. The stable
    // sort keeps pins of equal latitude from swapping. It moves elements, so the pin reference may
    // name another pin afterwards.
    std::ranges::stable_sort(_pins, std::greater(), [](const Pin& other) { return other.Place.Lat; });
    for (const Pin& sorted : _pins) {
        sorted.Object->SetAsLastSibling();
    }
}

void GeoMapController::Place(const LineInfo& line) const {
    line.Line->Get<DashedLineUI>()->Initialize(PositionOf(line.Start), PositionOf(line.End));
}

Vec2 GeoMapController::PositionOf(const Coordinate& coordinate) const {
    return Require(_context).GetMapPixelPositionFromCoordinate(coordinate, _mapRect->LocalRect());
}

void GeoMapController::OnMapClicked(Vec2 position) {
    MapClick.Raise(_context->GetCoordinateFromNormalizedMapPosition(position));
}

} // namespace kelmora
