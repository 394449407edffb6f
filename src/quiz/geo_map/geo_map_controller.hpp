#pragma once

#include "engine/scene/template.hpp"
#include "frame/core/context_dependant.hpp"
#include "quiz/geo_map/geo_map_controller_context.hpp"
#include "quiz/geo_map/geo_map_input_controller.hpp"

#include <map>

namespace kelmora {

class GridLayout;
class Image;

/// Shows a section of the world from its tiles, with pins and lines on it. Everything on it is cleared by the next
/// context, and when the map is disabled; and everything follows the map's size.
class GeoMapController final : public Component, public IContextDependant<GeoMapControllerContext> {
public:
    /// The tiles appear when they have loaded. Custom pins and lines may be added at once. Works while inactive.
    void SetContext(std::shared_ptr<GeoMapControllerContext> context) override;
    /// Places a new pin, from the default template unless one is given, or moves the one that has this id.
    Ref<Node> SetCustomPin(const std::string& id, Coordinate coordinate,
                           const std::shared_ptr<Template>& pinTemplate = {});
    /// A line that has this id stays as it is.
    void ShowLine(const std::string& id, Coordinate from, Coordinate to);
    /// Takes the tiles, pins and lines away, as disabling the map does: for a map that was set up and never shown.
    void Clear();

    const Ref<RectTransform>& MapRect() const { return _mapRect; }
    const Ref<GeoMapInputController>& InputController() const { return _inputController; }

    /// With the place that was pressed, while the input controller is interactable.
    Signal<Coordinate> MapClick;

private:
    struct Pin {
        Ref<Node> Object;
        Coordinate Place;
    };

    struct LineInfo {
        Ref<Node> Line;
        Coordinate Start;
        Coordinate End;
    };

    void OnDisable() override;
    void OnRectChanged() override;

    Task<> Initialise(std::shared_ptr<GeoMapControllerContext> context);
    void LayOutGrid() const;
    void Place(Pin& pin, Coordinate coordinate);
    void Place(const LineInfo& line) const;
    Vec2 PositionOf(const Coordinate& coordinate) const;
    void OnMapClicked(Vec2 position);

    std::vector<Ref<Image>> _tiles;
    Ref<GridLayout> _gridLayout;
    Ref<RectTransform> _offset;
    std::shared_ptr<Template> _pinTemplate;
    std::shared_ptr<Template> _lineTemplate;
    Ref<RectTransform> _mapRect;
    Ref<Node> _pinsContainer;
    Ref<Node> _linesContainer;
    Ref<GeoMapInputController> _inputController;

    std::shared_ptr<GeoMapControllerContext> _context;
    /// Tells a load of tiles that the map has moved on meanwhile.
    int _clearings = 0;
    std::vector<Pin> _pins;
    std::map<std::string, Ref<Node>> _customPins;
    std::map<std::string, LineInfo> _customLines;
    KELMORA_COMPONENT(GeoMapController, _tiles, _gridLayout, _offset, _pinTemplate, _lineTemplate, _mapRect,
                      _pinsContainer, _linesContainer, _inputController)
};

} // namespace kelmora
