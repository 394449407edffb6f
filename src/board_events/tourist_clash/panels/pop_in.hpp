#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

/// Springs up from nothing to full size.
inline Tween PopIn(const Ref<Node>& node, float seconds) {
    return Tween::Scale(node, 1.0f, seconds).From(0.0f).Eased(Ease::OutBack);
}

/// Adds the steps that switch a hidden node on and pop it in.
inline void AppendPopIn(const Sequence& sequence, const Ref<Node>& node, float seconds) {
    sequence.AppendCallback([node] { node->SetActive(true); }).Append(PopIn(node, seconds));
}

} // namespace kelmora
