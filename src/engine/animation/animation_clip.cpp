/*
 * Reads animation tracks from JSON and works out a clip's length. The codec makes one track per
 * path and property, `ReadKeys` builds its curve, and `ReadValue` fits each value into the `Vec4`
 * that all properties share.
 */
#include "engine/animation/animation_clip.hpp"

namespace kelmora {
namespace {

using Kind = JsonValue::Kind;

Vec4 ReadValue(const JsonValue& json, AnimatedProperty property) {
    if (property == AnimatedProperty::Color || property == AnimatedProperty::EmissionColor) {
        const auto color = Json::Read<Color>(json);
        return {color.R, color.G, color.B, color.A};
    }
    if (property == AnimatedProperty::Active) {
        return Vec4(json.AsBool() ? 1 : 0);
    }
    if (json.GetKind() != Kind::List) {
        // A lone 90 turns about z as (0, 0, 90, 0), while a lone 2 for `Scale` fills all four
        // components.
        return property == AnimatedProperty::Rotation ? Vec4(0, 0, json.AsFloat(), 0) : Vec4(json.AsFloat());
    }
    if (json.Items().size() == 2) {
        // Scale keeps z at 1 so that the node is not flattened: [2, 3] becomes (2, 3, 1, 0).
        return {Json::Read<Vec2>(json), property == AnimatedProperty::Scale ? 1 : 0, 0};
    }
    return {Json::Read<Vec3>(json), 0};
}

Curve<Vec4> ReadKeys(const JsonValue& json, AnimatedProperty property) {
    // Only a list that starts with a list holds keys; [1, 2] is a single value.
    const bool isKeyList =
        json.GetKind() == Kind::List && !json.Items().empty() && json.Items().front().GetKind() == Kind::List;
    if (!isKeyList) {
        return {{{0, ReadValue(json, property)}}};
    }
    Curve<Vec4> curve;
    for (const auto& key : Json::Read<Curve<JsonValue>>(json).Keys) {
        // On and off have nothing between them, so any authored ease is replaced.
        const Ease arrival = property == AnimatedProperty::Active ? Ease::Step : key.Arrival;
        curve.Keys.push_back({key.Time, ReadValue(key.Value, property), arrival});
    }
    return curve;
}

} // namespace

void Codec<AnimationTracks>::Read(const JsonValue& json, AnimationTracks& tracks, const ReadContext&) {
    tracks.All.clear();
    for (const auto& [path, properties] : json.Entries()) {
        for (const auto& [name, keys] : properties.Entries()) {
            try {
                const AnimatedProperty property = Codec<AnimatedProperty>::FromName(name);
                tracks.All.push_back({std::string(path), property, ReadKeys(keys, property)});
            } catch (const JsonError& error) {
                throw error.Within(name).Within(path);
            }
        }
    }
}

float AnimationClip::Length() const {
    // An authored length wins even when keys or events lie beyond it.
    if (_length) {
        return *_length;
    }
    float length = 0;
    for (const AnimationTrack& track : Tracks.All) {
        length = std::max(length, track.Values.Duration());
    }
    for (const AnimationEvent& event : Events) {
        length = std::max(length, event.Time);
    }
    return length;
}

} // namespace kelmora
