#pragma once

#include "engine/scene/node.hpp"

namespace kelmora {

struct TapTarget {
    Ref<Node> Target;
    std::string Name;
    /// The texts on it, joined by spaces.
    std::string Label;
    /// A point where a tap reaches it: the middle of a screen pixel, from the bottom left.
    Vec2 Point{0};
};

struct ScreenContents {
    /// In drawing order, without tags. Left out is what is off screen, transparent, masked away or under an opaque
    /// picture, and a copy that lies on its original.
    std::vector<std::string> Texts;
    /// Everything, in the UI or in 3D, that a press or a click would reach and that accepts it now.
    std::vector<TapTarget> TapTargets;
};

/// What a player could read and tap now, for tools and tests. Draws nothing, but casts many rays.
ScreenContents InspectScreen();

} // namespace kelmora
