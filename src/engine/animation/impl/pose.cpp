#include "engine/animation/impl/pose.hpp"

#include "engine/animation/resting_value.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {
namespace {

template <class C>
C& Needed(const Node& node) {
    const Ref<C> component = node.Get<C>();
    if (!component) {
        throw AssetError(fmt::format("The animated node \"{}\" has no {}.", node.Name(), TypeName<C>()));
    }
    return *component;
}

ValueAccess OffsetOf(Node& node) {
    const auto set = [&node, displacement = Displacement()](const TweenValue& offset) mutable {
        displacement.Apply(node, offset.As<Vec3>());
    };
    return {[] { return 0.0; }, set};
}

ValueAccess ActivityOf(Node& node) {
    return {[&node] { return node.ActiveSelf() ? 1.0 : 0.0; },
            [&node](const TweenValue& value) { node.SetActive(value.As<float>() >= 0.5f); }};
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
            channel = _channels.insert(channel, {target, track.Property, target.Life()});
            Connect(*channel);
        }
        channel->Curves[&clip] = &track.Values;
    }
}

void Pose::Connect(Channel& channel) {
    Node& node = *channel.Target;
    const auto through = [&](auto& component, auto get, auto set) {
        channel.Holder = &component;
        return ValueAccess::Of(component, get, set);
    };
    channel.Access = [&] {
        switch (channel.Property) {
        case AnimatedProperty::Position: return NodeAccess::LocalPosition(node);
        case AnimatedProperty::Offset: return OffsetOf(node);
        case AnimatedProperty::AnchoredPosition: return NodeAccess::AnchoredPosition(node);
        case AnimatedProperty::SizeDelta: return NodeAccess::SizeDelta(node);
        case AnimatedProperty::Rotation: return NodeAccess::LocalEuler(node);
        case AnimatedProperty::Scale: return NodeAccess::LocalScale(node);
        case AnimatedProperty::Color: return through(Needed<Graphic>(node), &Graphic::GetColor, &Graphic::SetColor);
        case AnimatedProperty::Fill: return through(Needed<Image>(node), &Image::FillAmount, &Image::SetFillAmount);
        case AnimatedProperty::Active: return ActivityOf(node);
        case AnimatedProperty::Alpha: break;
        }
        const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
        return group ? through(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
                     : through(Needed<Graphic>(node), &Graphic::Alpha, &Graphic::SetAlpha);
    }();
}

void Pose::BeginFade() {
    for (Channel& channel : _channels) {
        channel.FadingFrom = channel.Shown;
    }
}

void Pose::Show(const AnimationClip& clip, float time, float weight) {
    for (Channel& channel : _channels) {
        if (channel.Holder.HasEnded()) {
            continue;
        }
        if (!channel.Default) {
            channel.Default = Vec4(channel.Access.Get().Parts);
        }
        const auto curve = channel.Curves.find(&clip);
        Vec4 value = curve == channel.Curves.end() ? *channel.Default : curve->second->Evaluate(time);
        if (weight < 1 && channel.Property != AnimatedProperty::Active) {
            Vec4 from = channel.FadingFrom.value_or(*channel.Default);
            if (channel.Property == AnimatedProperty::Rotation) {
                // A fade never unwinds whole turns.
                from += glm::round((value - from) / 360.0f) * 360.0f;
            }
            value = LerpUnclamped(from, value, weight);
        }
        if (value != channel.Shown) {
            Write(channel, value);
        }
    }
}

void Pose::Restore() {
    for (Channel& channel : _channels) {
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
    channel.Shown = value;
    channel.Access.Set(glm::dvec4(value));
}

} // namespace kelmora
