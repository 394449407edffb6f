#pragma once

#include "engine/scene/component.hpp"

namespace kelmora::ComponentMethods {

/// Switches the component's whole node.
inline void SetActive(const Component& component, bool value) {
    component.SetActive(value);
}

/// Goes by the node's own flag, whatever its ancestors'.
inline void ToggleActive(Node& node, bool isActive) {
    if (node.ActiveSelf() != isActive) {
        node.SetActive(isActive);
    }
}

} // namespace kelmora::ComponentMethods
