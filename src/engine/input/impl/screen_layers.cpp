/*
 * Keeps what is on the screen as a stack of sheets, the overlay first and then the cameras from
 * the last in the list backwards. Layout is flushed before the display lists are built, so that
 * they see settled rectangles. The queries walk the sheets front to back and the items of each
 * from last to first.
 */
#include "engine/input/impl/screen_layers.hpp"

#include "engine/render/box_collider.hpp"
#include "engine/ui/impl/canvas_system.hpp"
#include "engine/ui/layout/layout.hpp"

namespace kelmora {
namespace {

// A camera with the viewport {{0, 0}, {0.5, 1}} leaves half the screen to those before it, so the
// walk must go on past it.
bool HidesEarlierCameras(const Camera& camera) {
    return camera.Clear == CameraClear::Color && camera.Viewport == Rect{{0, 0}, {1, 1}};
}

} // namespace

ScreenLayers::ScreenLayers() {
    Layout::Flush();
    AddSheet(nullptr);
    const std::vector<Camera*> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend() && !(*camera)->Target; ++camera) {
        AddSheet(*camera);
        if (HidesEarlierCameras(**camera)) {
            break;
        }
    }
}

void ScreenLayers::AddSheet(const Camera* camera) {
    _sheets.push_back(
        {camera, Viewpoint(camera), DisplayList(CanvasSystem::Get().RootsSeenBy(camera), Purpose::Hitting)});
}

std::vector<Ref<Node>> ScreenLayers::AllUi(Vec2 screenPoint, LayerMask layers) const {
    std::vector<Ref<Node>> hits;
    for (const Sheet& sheet : _sheets) {
        const std::vector<DisplayItem>& items = sheet.List.Items();
        for (auto item = items.rbegin(); item != items.rend() && sheet.View.Viewport().Contains(screenPoint); ++item) {
            // One node may own several items in a row; a look at the last hit is enough to list
            // such a run once.
            const bool isListed = !hits.empty() && hits.back().Get() == item->Owner;
            if (!isListed && layers.Contains(item->Owner->GetLayer()) && item->IsHitAt(sheet.View, screenPoint)) {
                hits.emplace_back(item->Owner);
            }
        }
    }
    return hits;
}

Ref<Node> ScreenLayers::Top(Vec2 screenPoint) const {
    for (const Sheet& sheet : _sheets) {
        if (!sheet.View.Viewport().Contains(screenPoint)) {
            continue;
        }
        const std::vector<DisplayItem>& items = sheet.List.Items();
        const auto item = std::find_if(items.rbegin(), items.rend(),
                                       [&](const DisplayItem& each) { return each.IsHitAt(sheet.View, screenPoint); });
        if (item != items.rend()) {
            return item->Owner;
        }
        // Colliders come after the UI of their own camera but before the next sheet, so a box seen
        // by a front camera wins over the canvas of one behind it.
        if (const auto hit = sheet.Viewer ? Colliders::Pick(*sheet.Viewer, screenPoint) : std::nullopt) {
            return &hit->Collider->GetNode();
        }
    }
    return {};
}

} // namespace kelmora
