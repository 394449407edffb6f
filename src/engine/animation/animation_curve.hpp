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

    /// The least and the most that it takes, component by component, with the overshoots of its keys' eases; 0 and
    /// 0 without keys.
    std::pair<T, T> Bounds() const {
        std::pair<T, T> bounds{};
        for (size_t index = 0; index < Keys.size(); ++index) {
            const T& value = Keys[index].Value;
            bounds = index == 0 ? std::pair(value, value)
                                : std::pair(glm::min(bounds.first, value), glm::max(bounds.second, value));
            if (index > 0) {
                const T& from = Keys[index - 1].Value;
                const EaseReach reach = ReachOf(Keys[index].Arrival);
                for (const float share : {reach.Least, reach.Most}) {
                    const T reached = LerpUnclamped(from, value, share);
                    bounds = {glm::min(bounds.first, reached), glm::max(bounds.second, reached)};
                }
            }
        }
        return bounds;
    }
    /// The farthest from 0 that it goes, component by component.
    T Farthest() const {
        const auto [least, most] = Bounds();
        return glm::max(glm::abs(least), glm::abs(most));
    }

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
