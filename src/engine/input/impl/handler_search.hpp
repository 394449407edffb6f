#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// A node's enabled components that are a `Handler`.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Node>& node) {
    std::vector<Ref<Component>> handlers = node ? node->GetAll<Component>() : std::vector<Ref<Component>>();
    std::erase_if(handlers,
                  [](const Ref<Component>& each) { return !each->IsActiveAndEnabled() || !each.As<Handler>(); });
    return handlers;
}

/// The node itself or the nearest above it that has one.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) {
        node = node->Parent();
    }
    return node;
}

/// The node that gets the press and the release of a pointer that lands on `hit`.
inline Ref<Node> PressTargetOf(const Ref<Node>& hit) {
    const Ref<Node> target = NearestWith<IPointerDownHandler>(hit);
    return target ? target : NearestWith<IPointerClickHandler>(hit);
}

} // namespace kelmora
