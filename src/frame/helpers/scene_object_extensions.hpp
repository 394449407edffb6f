#pragma once

#include "engine/scene/node.hpp"

namespace kelmora::SceneObjectExtensions {

/// Gives every material at and below the node, active or not, this build's shader of the same name. A material whose
/// shader this build lacks is left as it is.
void RefreshMaterials(const Node& instance);

} // namespace kelmora::SceneObjectExtensions
