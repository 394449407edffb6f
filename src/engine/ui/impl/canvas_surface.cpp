/*
 * Passes a camera's calls on to the canvas system for the one canvas shown here; Draw needs that
 * canvas set, the others allow for none.
 */
#include "engine/ui/impl/canvas_surface.hpp"

#include "engine/ui/impl/canvas_system.hpp"

namespace kelmora {

void CanvasSurface::Draw(DrawPass& pass) {
    CanvasSystem::Get().DrawInWorld(*Shown, pass);
}

void CanvasSurface::KeepInUse() {
    if (Shown) {
        CanvasSystem::KeepInUse(DisplayList(std::array{Shown.Get()}, Purpose::Drawing));
    }
}

bool CanvasSurface::IsSeenBy(const Camera& camera) const {
    return Shown && CanvasSystem::IsSeenBy(*Shown, &camera);
}

} // namespace kelmora
