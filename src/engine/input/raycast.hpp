#pragma once

#include "engine/scene/node.hpp"

/// What lies under a screen point. Each call walks the visible canvases, so ask when the pointer does something, not
/// in every frame. What is scaled to nothing, masked away or on the layer `IgnoreRaycast` is never hit.
namespace kelmora::Raycast {

/// Every UI node that takes taps there, the topmost first: overlay canvases, then those of the cameras.
std::vector<Ref<Node>> AllUi(Vec2 screenPoint, LayerMask layers = LayerMask::All());
/// What a press there would land on: the topmost UI node, else the nearest collider's. Empty for nothing.
Ref<Node> Top(Vec2 screenPoint);
bool IsPointerOverUi();

} // namespace kelmora::Raycast
