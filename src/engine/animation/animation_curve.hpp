#pragma once

#include "engine/json/json.hpp"
#include "engine/math/ease.hpp"

namespace kelmora {

template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    /// How the value gets here from the key before.
    Ease Arrival = Ease::Linear;
};

/// A value over time, through keys in the order of their times. It holds the first key's value before that key, and the
/// last one's after it. Authored as a list of `[time, value]` or `[time, value, Ease]`.
template <class T>
struct Curve {
    std::vector<Keyframe<T>> Keys;

    static Curve Linear(float startTime, T startValue, float endTime, T endValue) {
        return {{{startTime, startValue}, {endTime, endValue}}};
    }

    bool IsEmpty() const { return Keys.empty(); }
    /// The last key's time; 0 without keys.
    float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }

    /// Without keys, `fallback`.
    T Evaluate(float time, T fallback = {}) const {
        if (Keys.empty()) {
            return fallback;
        }
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe<T>::Time);
        if (next == Keys.begin() || next == Keys.end()) {
            return next == Keys.begin() ? Keys.front().Value : Keys.back().Value;
        }
        const Keyframe<T>& last = *std::prev(next);
        return LerpUnclamped(last.Value, next->Value, Eased(next->Arrival, InverseLerp(last.Time, next->Time, time)));
    }
};

/// May also be authored as the name of an ease, which goes from (0, 0) to (1, 1).
using AnimationCurve = Curve<float>;

template <class T>
struct Codec<Keyframe<T>> {
    static void Read(const JsonValue& json, Keyframe<T>& key, const ReadContext& context) {
        const std::vector<JsonValue> items = json.Items();
        if (items.size() != 2 && items.size() != 3) {
            throw JsonError("A key is [time, value] or [time, value, Ease].");
        }
        Json::ReadInto(items[0], key.Time, context);
        Json::ReadInto(items[1], key.Value, context);
        if (items.size() == 3) {
            Json::ReadInto(items[2], key.Arrival, context);
        }
    }
};

template <class T>
struct Codec<Curve<T>> {
    static void Read(const JsonValue& json, Curve<T>& curve, const ReadContext& context) {
        if constexpr (std::same_as<T, float>) {
            if (json.GetKind() == JsonValue::Kind::Text) {
                curve.Keys = {{0, 0}, {1, 1, Json::Read<Ease>(json)}};
                return;
            }
        }
        Json::ReadInto(json, curve.Keys, context);
        if (!std::ranges::is_sorted(curve.Keys, {}, &Keyframe<T>::Time)) {
            throw JsonError("The keys are not in the order of their times.");
        }
    }
};

} // namespace kelmora
