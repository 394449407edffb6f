/*
 * Turns a press that hits the map node itself into a position relative to the map's size.
 */
#include "quiz/geo_map/geo_map_input_controller.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace kelmora {

void GeoMapInputController::OnPointerDown(const PointerEvent& event) {
    if (!Interactable || event.Hit.Get() != &_map->GetNode()) {
        return;
    }
    if (const auto local = UiSpace::ScreenToLocal(_map->GetNode(), event.Position)) {
        const Rect& area = _map->LocalRect();
        // In an area from -300 to 300, a press at (0, 150) gives (0.5, 0.75).
        MapClicked.Raise((*local - area.Min) / area.Size);
    }
}

} // namespace kelmora
