#pragma once

#include "engine/graphics/drawable.hpp"
#include "engine/ui/impl/display_list.hpp"
#include "engine/ui/impl/ui_batcher.hpp"

namespace kelmora {

/// Knows every canvas, keeps them fitted to the screen, and draws them when the renderer asks.
class CanvasSystem final : public Object {
public:
    CanvasSystem();
    static CanvasSystem& Get();

    void Add(Ref<Canvas> canvas) { _canvases.push_back(std::move(canvas)); }

    /// Whether it is an enabled root that this camera draws, or with none the overlay.
    static bool IsSeenBy(const Canvas& canvas, const Camera* camera);
    /// Those roots, in the order of drawing where their sort orders are equal.
    std::vector<Canvas*> RootsSeenBy(const Camera* camera) const;

    /// Stamps the pictures of the list's items, faded out, out of view or covered as they may be.
    static void KeepInUse(const DisplayList& list);
    /// Canvases that follow each other in a pass share their draw calls.
    void DrawInWorld(Canvas& canvas, DrawPass& pass);

private:
    void FitAll();
    void PrepareFrame();
    void DrawOverlay(DrawPass& pass);
    void Draw(const DisplayList& list, DrawPass& pass);

    std::vector<Ref<Canvas>> _canvases;
    /// From the start of a frame's drawing until the overlay is drawn.
    std::optional<DisplayList> _overlay;
    bool _isScreenCovered = false;
    float _coveredAtBottom = 0;
    UiBatcher _batcher;
};

} // namespace kelmora
