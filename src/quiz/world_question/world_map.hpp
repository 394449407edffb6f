#pragma once

#include "engine/scene/template.hpp"
#include "frame/core/context_dependant.hpp"
#include "quiz/location/ix_location.hpp"

namespace kelmora {

class CanvasLineRenderer;
class RawImage;
class Text;

/// Apart from the journey's world map, which has types of the same names.
namespace QuizQuestions {

struct IxLocationObjectContext {
    std::shared_ptr<IxLocation> LocationData;
};

/// A place's marker, with its name.
class IxLocationObject final : public Component, public IContextDependant<IxLocationObjectContext> {
public:
    void SetContext(std::shared_ptr<IxLocationObjectContext> context) override;
    void SetAnchoredPosition(Vec2 position) const;

    std::shared_ptr<IxLocation> LocationData;

private:
    Ref<Text> _name;
    Ref<RectTransform> _rect;
    KELMORA_COMPONENT(IxLocationObject, _name, _rect)
};

struct WorldMapContext {
    std::vector<std::shared_ptr<IxLocation>> Locations;
    /// The room to leave round the places, in the picture's units.
    float TopPadding = 0;
    float BottomPadding = 0;
    float SidePadding = 0;
};

/// A question view on one square picture of the world that scrolls sideways without end. Shortly after it is enabled it
/// frames its places and makes a marker for each.
class WorldMap final : public Component, public IContextDependant<WorldMapContext> {
public:
    void SetContext(std::shared_ptr<WorldMapContext> context) override;
    /// Shows the markers one by one, and then draws a line between them when there are two.
    void PlayInAnimation();
    /// Moves the picture, and the markers with it.
    void OnDrag(Vec2 delta);

private:
    void OnEnable() override;

    Task<> RevealMarkers();
    void FocusMap();
    void GenerateLocationObjects();
    void DestroyLocationObjects();
    void RecalculateLocations() const;
    void UpdateLines(Vec2 start, Vec2 end) const;
    Vec2 MarkerPosition(size_t index) const;

    /// From the picture's bottom left; as if the whole world showed, when `fromInitialPosition` is set.
    Vec2 LatLngToPixelPosition(const Coordinate& place, bool fromInitialPosition) const;
    Rect GetBoundingBox() const;

    Ref<RectTransform> _mapRect;
    Ref<RawImage> _worldMapImage;
    Ref<Node> _locationsParent;
    std::shared_ptr<Template> _locationTemplate;
    Ref<CanvasLineRenderer> _lineRenderer;
    WorldMapContext _context;
    std::vector<Ref<IxLocationObject>> _locationObjects;
    KELMORA_COMPONENT(WorldMap, _mapRect, _worldMapImage, _locationsParent, _locationTemplate, _lineRenderer)
};

} // namespace QuizQuestions

} // namespace kelmora
