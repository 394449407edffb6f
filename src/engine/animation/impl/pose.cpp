/*
 * Connects the tracks of clips to values on nodes, and writes those values as a clip is shown.
 * Binding makes one channel for each pair of node and property, shared by the clips that drive it,
 * each with its own curve. Showing a clip visits every channel, takes the curve's value or the
 * default, blends it with what was shown when the fade began, and writes it if it differs from the
 * last one written.
 */
#include "engine/animation/impl/pose.hpp"

#include "engine/animation/resting_value.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {
namespace {

ValueAccess OffsetOf(Node& node) {
    // The closure owns its displacement, which has to remember the resting place from one write to
    // the next.
    const auto set = [&node, displacement = Displacement()](const TweenValue& offset) mutable {
        displacement.Apply(node, offset.As<Vec3>());
    };
    // Reads 0 as the default, so a clip without this track puts the node back where it rests.
    return {[] { return 0.0; }, set};
}

ValueAccess ActivityOf(Node& node) {
    return {[&node] { return node.ActiveSelf() ? 1.0 : 0.0; },
            [&node](const TweenValue& value) { node.SetActive(value.As<float>() >= 0.5f); }};
}

/// A value, and the object that it can be reached through.
struct Connection {
    // To be checked before each use of Access, whose functions refer to the object without keeping
    // it alive.
    Lifetime Holder;
    ValueAccess Access;
};

template <class C, class Getter, class Setter>
Connection Through(const Node& node, Getter get, Setter set) {
    const Ref<C> component = node.Get<C>();
    if (!component) {
        throw AssetError(fmt::format("The animated node \"{}\" has no {}.", node.Name(), TypeName<C>()));
    }
    return {component.Life(), ValueAccess::Of(*component, get, set)};
}

template <class C>
Connection ColorOf(const Node& node) {
    return Through<C>(node, &C::GetColor, &C::SetColor);
}

template <class C>
Connection AlphaOf(const Node& node) {
    return Through<C>(node, &C::Alpha, &C::SetAlpha);
}

Connection Connect(Node& node, AnimatedProperty property) {
    const bool isMesh = static_cast<bool>(node.Get<MeshRenderer>());
    switch (property) {
    case AnimatedProperty::Position: return {&node, NodeAccess::LocalPosition(node)};
    case AnimatedProperty::Offset: return {&node, OffsetOf(node)};
    case AnimatedProperty::AnchoredPosition: return {&node, NodeAccess::AnchoredPosition(node)};
    case AnimatedProperty::SizeDelta: return {&node, NodeAccess::SizeDelta(node)};
    case AnimatedProperty::Rotation: return {&node, NodeAccess::LocalEuler(node)};
    case AnimatedProperty::Scale: return {&node, NodeAccess::LocalScale(node)};
    case AnimatedProperty::Active: return {&node, ActivityOf(node)};
    case AnimatedProperty::Fill: return Through<Image>(node, &Image::FillAmount, &Image::SetFillAmount);
    case AnimatedProperty::EmissionColor:
        return Through<MeshRenderer>(node, &MeshRenderer::Emission, &MeshRenderer::SetEmission);
    case AnimatedProperty::Color: return isMesh ? ColorOf<MeshRenderer>(node) : ColorOf<Graphic>(node);
    case AnimatedProperty::Alpha: break;
    }
    // The group comes before a mesh or graphic on the same node, so an alpha track then fades the
    // whole group.
    if (node.Get<CanvasGroup>()) {
        return AlphaOf<CanvasGroup>(node);
    }
    return isMesh ? AlphaOf<MeshRenderer>(node) : AlphaOf<Graphic>(node);
}

} // namespace

void Pose::Bind(Node& root, const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.Tracks.All) {
        const Ref<Node> target = track.Path == "." ? Ref(&root) : root.Find(track.Path);
        if (!target) {
            throw AssetError(fmt::format("There is no node \"{}\" to animate.", track.Path));
        }
        auto channel = std::ranges::find_if(_channels, [&](const Channel& known) {
            return known.Target == target && known.Property == track.Property;
        });
        if (channel == _channels.end()) {
            auto [holder, access] = Connect(*target, track.Property);
            channel = _channels.insert(channel, {target, track.Property, std::move(holder), std::move(access)});
        }
        // Points into the clip's own track list, which must therefore not change once bound. A
        // second track for the same value in one clip replaces the first.
        channel->Curves[&clip] = &track.Values;
    }
}

void Pose::Foresee(const AnimationClip& clip) const {
    for (const Channel& channel : _channels) {
        const auto curve = channel.Curves.find(&clip);
        if (!channel.Access.Foresee || channel.Holder.HasEnded() || curve == channel.Curves.end()) {
            continue;
        }
        channel.Access.Foresee(glm::dvec4(curve->second->Farthest()), channel.Access.Get());
    }
}

void Pose::BeginFade() {
    for (Channel& channel : _channels) {
        // In the middle of a fade this is the blended value, so a new fade goes on from there
        // without a jump. After Invalidate it is empty, and the fade starts from the default.
        channel.FadingFrom = channel.Shown;
    }
}

void Pose::Show(const AnimationClip& clip, float time, float weight) {
    for (Channel& channel : _channels) {
        if (channel.Holder.HasEnded()) {
            continue;
        }
        // Read before the first write, also for channels that this clip leaves out, since a later
        // clip may change them.
        if (!channel.Default) {
            channel.Default = Vec4(channel.Access.Get().Parts);
        }
        const auto curve = channel.Curves.find(&clip);
        Vec4 value = curve == channel.Curves.end() ? *channel.Default : curve->second->Evaluate(time);
        // Activity cannot be blended, so it takes the new clip's value as soon as the fade begins.
        if (weight < 1 && channel.Property != AnimatedProperty::Active) {
            Vec4 from = channel.FadingFrom.value_or(*channel.Default);
            // From 10 to 350 degrees, the rounding gives one turn and lifts the start to 370, so
            // the fade goes back by 20 instead of forward by 340.
            if (channel.Property == AnimatedProperty::Rotation) {
                // A fade never unwinds whole turns.
                from += glm::round((value - from) / 360.0f) * 360.0f;
            }
            value = LerpUnclamped(from, value, weight);
        }
        // An empty Shown differs from every value, which is how Invalidate forces a write.
        if (value != channel.Shown) {
            Write(channel, value);
        }
    }
}

void Pose::Restore() {
    for (Channel& channel : _channels) {
        // A channel without a default has not been shown yet, so there is nothing to put back.
        if (channel.Default && !channel.Holder.HasEnded()) {
            Write(channel, *channel.Default);
        }
    }
}

void Pose::Invalidate() {
    for (Channel& channel : _channels) {
        channel.Shown.reset();
    }
}

void Pose::Write(Channel& channel, Vec4 value) {
    // Noted before the write, which may run game code: an Invalidate called from there must not be
    // undone afterwards.
    channel.Shown = value;
    channel.Access.Set(glm::dvec4(value));
}

} // namespace kelmora
