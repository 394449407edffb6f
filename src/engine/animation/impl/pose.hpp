#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/tween/node_access.hpp"

namespace kelmora {

/// All the values that a set of clips drives below one node. A value that the shown clip leaves out has its default:
/// the one it had when the pose was first shown. Only what changed is written, so a clip that stands still costs no
/// redrawing and does not fight a tween.
class Pose {
public:
    /// Throws for a track whose node or component is missing. The clip must outlive the pose.
    void Bind(Node& root, const AnimationClip& clip);

    /// Tells the values that the clip will drive how far it takes them, as it begins: the largest of its keys.
    void Foresee(const AnimationClip& clip) const;
    /// Makes what was shown last the other side of the blend.
    void BeginFade();
    /// `weight` is the clip's share against that. It may call game code, by switching nodes.
    void Show(const AnimationClip& clip, float time, float weight);
    /// Writes every default, changed or not.
    void Restore();
    /// Makes the next `Show` write everything.
    void Invalidate();

private:
    struct Channel {
        Ref<Node> Target;
        AnimatedProperty Property;
        Lifetime Holder;
        ValueAccess Access;
        OrderedMap<const AnimationClip*, const Curve<Vec4>*> Curves;
        std::optional<Vec4> Default;
        std::optional<Vec4> Shown;
        std::optional<Vec4> FadingFrom;
    };

    static void Write(Channel& channel, Vec4 value);

    std::vector<Channel> _channels;
};

} // namespace kelmora
