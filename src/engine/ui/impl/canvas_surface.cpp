#include "engine/ui/impl/canvas_surface.hpp"

#include "engine/ui/impl/canvas_system.hpp"

namespace kelmora {

void CanvasSurface::Draw(DrawPass& pass) {
    CanvasSystem::Get().DrawInWorld(*Shown, pass);
}

bool CanvasSurface::IsSeenBy(const Camera& camera) const {
    return Shown && CanvasSystem::IsSeenBy(*Shown, &camera);
}

} // namespace kelmora
