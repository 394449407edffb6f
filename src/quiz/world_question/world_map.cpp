/*
 * Frames a set of places on a world picture and keeps their markers over it. A place goes from
 * latitude and longitude through a Mercator projection to picture units, and then through the
 * image's UV window to a marker position. Focusing and dragging both change that window, so marker
 * positions must be worked out again afterwards. The context has to be set before the delayed
 * set-up that follows enabling, because only that set-up makes markers.
 */
#include "quiz/world_question/world_map.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/text/text.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_line_renderer.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/logging/logger.hpp"
#include "quiz/location/location_helper.hpp"

#include <numbers>

namespace kelmora {

namespace QuizQuestions {
namespace {

constexpr double FOCUS_DELAY = 0.1;
constexpr double FIRST_MARKER_DELAY = 0.6;
constexpr double MARKER_INTERVAL = 0.2;
constexpr float LINE_SECONDS = 0.2f;
constexpr float DRAG_FACTOR = 0.3f;
// The Mercator formula has no finite value at the poles, so latitudes stop just short of them.
constexpr float GREATEST_LATITUDE = 89.9999f;
constexpr float PI = std::numbers::pi_v<float>;

/// Brings a value that has left -max/2..max/2 back in from the other side.
float WrapCoordinate(float value, float max) {
    // Shifts once only, so the value must lie within 1.5 times `max` of 0. With a `max` of 1000,
    // 700 becomes -300.
    return value < -max / 2 ? value + max : value > max / 2 ? value - max : value;
}

float NormalizeUV(float value, float dimension, float uvSize) {
    return (value + dimension / 2) / uvSize;
}

/// Keeps a window of that height on the picture.
float ClampWindowY(float y, float height) {
    // A window taller than the picture gets the range 0..0, since `std::clamp` needs a lower bound
    // that is not above the upper one.
    return std::clamp(y, 0.0f, std::max(1 - height, 0.0f));
}

} // namespace

void IxLocationObject::SetContext(std::shared_ptr<IxLocationObjectContext> context) {
    LocationData = Require(context).LocationData;
    _name->SetText(Require(LocationData).LocationName);
}

void IxLocationObject::SetAnchoredPosition(Vec2 position) const {
    _rect->SetAnchoredPosition(position);
}

void WorldMap::SetContext(std::shared_ptr<WorldMapContext> context) {
    DestroyLocationObjects();
    _context = Require(context);
}

void WorldMap::PlayInAnimation() {
    if (IsActiveAndEnabled()) {
        WhileEnabled(RevealMarkers());
    }
}

void WorldMap::OnDrag(Vec2 delta) {
    Rect window = _worldMapImage->UvRect();
    // Subtracted because the picture follows the pointer when the window moves the other way. A
    // drag of 100 on a map 1000 wide moves the window by -0.03.
    const Vec2 moved = window.Min - DRAG_FACTOR * delta / _mapRect->Size();
    // Whole turns are dropped sideways. This keeps x between -1 and 1, where the single shift in
    // `WrapCoordinate` is enough.
    window.Min = {std::fmod(moved.x, 1.0f), ClampWindowY(moved.y, window.Size.y)};
    _worldMapImage->SetUvRect(window);
    RecalculateLocations();
}

void WorldMap::OnEnable() {
    WhileEnabled(CallAfter(FOCUS_DELAY, [this] {
        // Goes first, because the markers are placed by the window that it sets.
        FocusMap();
        GenerateLocationObjects();
    }));
}

Task<> WorldMap::RevealMarkers() {
    for (const auto& marker : _locationObjects) {
        marker->SetActive(false);
    }
    co_await Wait::Seconds(FIRST_MARKER_DELAY);
    // The size is read again after each wait, as the list can be emptied or refilled meanwhile.
    for (size_t i = 0; i < _locationObjects.size(); ++i) {
        _locationObjects[i]->SetActive(true);
        co_await Wait::Seconds(MARKER_INTERVAL);
    }
    // Runs for exactly two markers and checks that again each frame, before `MarkerPosition`
    // indexes them. The positions are also read afresh, so the growing line follows a drag.
    for (float elapsed = 0; _locationObjects.size() == 2; elapsed += Time::Delta()) {
        UpdateLines(MarkerPosition(0), Lerp(MarkerPosition(0), MarkerPosition(1), elapsed / LINE_SECONDS));
        if (elapsed >= LINE_SECONDS) {
            break;
        }
        co_await Wait::NextFrame();
    }
}

void WorldMap::FocusMap() {
    const Vec2 picture = _worldMapImage->GetRect().Size();
    const Rect box = GetBoundingBox();
    const Vec2 share = box.Size / picture;
    const Vec2 padding = Vec2(2 * _context.SidePadding, _context.TopPadding + _context.BottomPadding) / picture;
    // The places may fill only what the padding leaves. On a picture of 1000 by 1000, a box 200
    // wide with a side padding of 100 gives 0.2 / (1 - 0.2) = 0.25. The paddings must add up to
    // less than the picture.
    const Vec2 needed = share / (1.0f - padding);
    const float aspect = picture.x / picture.y;

    Rect window{box.Min / picture,
                needed.x > needed.y ? Vec2(needed.x, needed.x / aspect) : Vec2(aspect * needed.y, needed.y)};
    // On a picture that is not square, following the aspect can make one side smaller than needed.
    window.Size = glm::max(window.Size, needed);
    if (share.y < window.Size.y) {
        // Leaves the bottom padding under the box, scaled to the window, and lets spare height
        // fall above it.
        window.Min.y = ClampWindowY(window.Min.y - _context.BottomPadding / picture.y * window.Size.y, window.Size.y);
    }
    // Halves the spare width to centre the box: a share of 0.2 in a window of 0.25 moves the left
    // edge by 0.025.
    window.Min.x -= std::max(window.Size.x - share.x, 0.0f) / 2;
    _worldMapImage->SetUvRect(window);
}

void WorldMap::GenerateLocationObjects() {
    DestroyLocationObjects();
    for (const auto& location : _context.Locations) {
        const auto marker = _locationTemplate->Instantiate<IxLocationObject>(_locationsParent);
        marker->SetContext(std::make_shared<IxLocationObjectContext>(location));
        marker->SetActive(false);
        _locationObjects.push_back(marker);
    }
    RecalculateLocations();
}

void WorldMap::DestroyLocationObjects() {
    _locationsParent->DestroyChildren();
    _locationObjects.clear();
    _lineRenderer->SetPoints({});
}

void WorldMap::RecalculateLocations() const {
    for (const auto& marker : _locationObjects) {
        marker->SetAnchoredPosition(LatLngToPixelPosition(marker->LocationData->Coordinates.value(), false));
    }
    // The line has points only once two markers exist, and destroying the markers clears it, so
    // both indices are valid here.
    if (!_lineRenderer->Points().empty()) {
        UpdateLines(MarkerPosition(0), MarkerPosition(1));
    }
}

void WorldMap::UpdateLines(Vec2 start, Vec2 end) const {
    _lineRenderer->SetPoints({start, end});
}

Vec2 WorldMap::MarkerPosition(size_t index) const {
    return _locationObjects.at(index)->GetNode().LocalPosition();
}

Vec2 WorldMap::LatLngToPixelPosition(const Coordinate& place, bool fromInitialPosition) const {
    const Vec2 picture = _worldMapImage->GetRect().Size();
    const Rect window = fromInitialPosition ? Rect{{0, 0}, {1, 1}} : _worldMapImage->UvRect();
    const float latitude = std::clamp(static_cast<float>(place.Lat), -GREATEST_LATITUDE, GREATEST_LATITUDE);
    const float mercator = std::log(std::tan(PI / 4 + glm::radians(latitude) * 0.5f));

    const float x =
        WrapCoordinate(picture.x / 360 * static_cast<float>(place.Lng) - picture.x * window.Min.x, picture.x);
    // A Mercator value of PI lies half a picture above the equator. Places beyond that are held at
    // the edge by the clamp below.
    const float y = picture.y / (2 * PI) * mercator - picture.y * window.Min.y;
    return {NormalizeUV(x, picture.x, window.Size.x),
            std::clamp(NormalizeUV(y, picture.y, window.Size.y), 0.0f, picture.y)};
}

Rect WorldMap::GetBoundingBox() const {
    if (_context.Locations.empty()) {
        Logger().Error("Coordinate list is empty or null.");
        return {};
    }
    const BoundingBox box = LocationHelper::GetEncapsulatingBoundingBox(_context.Locations);
    Coordinate southWest = *box.Min;
    Coordinate northEast = *box.Max;
    // The shorter way round crosses the 180th meridian. For -170 and 170 the swap makes 170 the
    // western edge; on a picture 1000 wide the span is then about -944, which wraps to 56, or 20
    // degrees.
    if (northEast.Lng - southWest.Lng > 180) {
        std::swap(southWest.Lng, northEast.Lng);
    }

    const Vec2 picture = _worldMapImage->GetRect().Size();
    // Measured on the whole picture, so that an earlier focus or drag does not distort the box.
    const Vec2 corner = LatLngToPixelPosition(southWest, true);
    const Vec2 span = LatLngToPixelPosition(northEast, true) - corner;
    const float width = std::abs(WrapCoordinate(span.x, picture.x));
    const float height = std::clamp(span.y, 0.0f, picture.y);
    // A single place has no extent, and a window of size 0 would later be divided by.
    return {corner, {width == 0 ? 1 : width, height == 0 ? 1 : height}};
}

} // namespace QuizQuestions

} // namespace kelmora
