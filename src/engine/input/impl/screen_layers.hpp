#pragma once

#include "engine/ui/impl/display_list.hpp"

namespace kelmora {

/// All that is on the screen at one moment, for casting any number of rays. No game code may run while it is in use.
class ScreenLayers {
public:
    /// The canvases of one camera, over its colliders; or without a camera the overlay.
    struct Sheet {
        const Camera* Viewer;
        Viewpoint View;
        DisplayList List;
    };

    ScreenLayers();

    /// The topmost first.
    const std::deque<Sheet>& Sheets() const { return _sheets; }
    std::vector<Ref<Node>> AllUi(Vec2 screenPoint, LayerMask layers) const;
    Ref<Node> Top(Vec2 screenPoint) const;

private:
    void AddSheet(const Camera* camera);

    std::deque<Sheet> _sheets;
};

} // namespace kelmora
