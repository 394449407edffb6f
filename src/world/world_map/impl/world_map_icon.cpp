/*
 * Shows a city in one of three states and tells taps from drags. Initialise sets the state at
 * once, while SetLocationType animates the change; both end in Become, which keeps the stored
 * state, the sonar and the title in step. Press and release together decide whether OnClicked is
 * raised.
 */
#include "world/world_map/impl/world_map_icon.hpp"

#include "engine/text/text.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

namespace {

constexpr double LONGEST_TAP_SECONDS = 0.5;
constexpr float FARTHEST_TAP_PIXELS = 10;
constexpr float POP_SECONDS = 0.25f;

} // namespace

void WorldMapIcon::Initialise(const WorldMapLocation& location, WorldMapLocationType locationType) {
    _locationId = location.LocationId;
    // Set for every city, though shown only for the current one, so it is ready when the state
    // changes.
    _title->SetText(location.Name);
    for (const Ref<Node>& image : {_lockImage, _tickImage, _locationImage}) {
        image->SetActive(image == ImageOf(locationType));
    }
    Become(locationType);
}

void WorldMapIcon::SetLocationType(WorldMapLocationType locationType) {
    const Ref<Node>& image = ImageOf(locationType);
    image->SetActive(true);
    image->SetLocalPosition(Vec3(0));
    // The old picture is looked up by `_locationType`, so this must come before Become overwrites
    // it.
    Sequence(this)
        .Append(Tween::Scale(ImageOf(_locationType), 0.0f, POP_SECONDS).Eased(Ease::InBack))
        .Append(Tween::Scale(image, 1.0f, POP_SECONDS).From(0.0f).Eased(Ease::OutBack));
    Become(locationType);
}

void WorldMapIcon::Nudge() {
    // The closing scale brings the icon back to full size, whatever the punch left behind.
    Sequence(this).Append(Tween::PunchScale(this, Vec3(0.2f), 0.5f)).Append(Tween::Scale(this, 1.0f, 0.1f));
}

void WorldMapIcon::Hide() {
    // Only the scale changes: the node stays active, and Show can bring it back.
    Tween::Scale(this, 0.0f, POP_SECONDS).Eased(Ease::InBack);
}

void WorldMapIcon::Show() {
    Tween::Scale(this, 1.0f, POP_SECONDS).Eased(Ease::OutBack);
}

void WorldMapIcon::OnPointerDown(const PointerEvent& /*event*/) {
    _clickTime = Time::Game();
}

void WorldMapIcon::OnPointerUp(const PointerEvent& event) {
    const bool wasBrief = Time::Game() - _clickTime <= LONGEST_TAP_SECONDS;
    // The map is dragged by the same pointer, so a click must be short and stay in place: 0.3 s
    // and 6 pixels count, 0.3 s and 25 pixels do not. Both limits are inclusive.
    if (wasBrief && glm::distance(event.Position, event.PressPosition) <= FARTHEST_TAP_PIXELS) {
        OnClicked.Raise(this);
    }
}

const Ref<Node>& WorldMapIcon::ImageOf(WorldMapLocationType locationType) const {
    switch (locationType) {
    case WorldMapLocationType::Locked: return _lockImage;
    case WorldMapLocationType::Tick: return _tickImage;
    default: return _locationImage;
    }
}

void WorldMapIcon::Become(WorldMapLocationType locationType) {
    _locationType = locationType;
    _sonar->SetActive(locationType == WorldMapLocationType::Available);
    _title->SetActive(locationType == WorldMapLocationType::Available);
}

} // namespace kelmora
