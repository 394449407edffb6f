#pragma once

#include "engine/animation/animation_curve.hpp"
#include "engine/assets/asset.hpp"

namespace kelmora {

enum class AnimatedProperty {
    Position,
    /// Added to where the node is placed.
    Offset,
    AnchoredPosition,
    SizeDelta,
    /// Local Euler angles, which may pass 360.
    Rotation,
    Scale,
    /// Of the node's graphic or mesh renderer.
    Color,
    EmissionColor,
    /// Of the node's canvas group, or without one of its graphic or mesh renderer.
    Alpha,
    /// Of the node's image.
    Fill,
    Active,
};
BOOST_DESCRIBE_ENUM(AnimatedProperty, Position, Offset, AnchoredPosition, SizeDelta, Rotation, Scale, Color,
                    EmissionColor, Alpha, Fill, Active)

struct AnimationTrack {
    /// As `Node::Find` takes it, or "." for the animated node itself.
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::Position;
    Curve<Vec4> Values;
};

/// Authored as `{Path: {Property: keys}}`, where one value may stand for the keys.
struct AnimationTracks {
    std::vector<AnimationTrack> All;
};

template <>
struct Codec<AnimationTracks> {
    static void Read(const JsonValue& json, AnimationTracks& tracks, const ReadContext& context);
};

struct AnimationEvent {
    float Time = 0;
    std::string Name;
    KELMORA_MEMBERS(AnimationEvent, Time, Name)
};

/// Key-framed values of a node and its descendants.
class AnimationClip final : public Asset {
public:
    AnimationTracks Tracks;
    std::vector<AnimationEvent> Events;
    bool Loop = false;

    /// As authored, or else up to the last key or event.
    float Length() const;

private:
    std::optional<float> _length;
    KELMORA_MEMBERS(AnimationClip, Tracks, Events, Loop, Named("Length", _length))
};

} // namespace kelmora
