/*
 * Answers each question from a ScreenLayers built for that one call, so a result reflects the
 * scene as it was just then.
 */
#include "engine/input/raycast.hpp"

#include "engine/input/impl/screen_layers.hpp"
#include "engine/input/input.hpp"

namespace kelmora {

std::vector<Ref<Node>> Raycast::AllUi(Vec2 screenPoint, LayerMask layers) {
    return ScreenLayers().AllUi(screenPoint, layers);
}

Ref<Node> Raycast::Top(Vec2 screenPoint) {
    return ScreenLayers().Top(screenPoint);
}

bool Raycast::IsPointerOverUi() {
    return !AllUi(Input::PointerPosition()).empty();
}

} // namespace kelmora
