/*
 * Makes punches and shakes, which swing a value around where it was and bring it back. `Punch` and
 * `Shake` lay out all the offsets in advance as a curve over 0..1, and `SwingTween` adds them to
 * the start value as it plays. Both end on a zero offset, so a finished swing leaves the value
 * where it found it. The random choices of a shake are made when it is created, so its loops
 * repeat the same swings.
 */
#include "engine/core/cosmetic_random.hpp"
#include "engine/tween/impl/tween_runner.hpp"
#include "engine/tween/impl/value_tween.hpp"
#include "engine/tween/node_access.hpp"

namespace kelmora {
namespace {

/// Adds offsets, keyed over 0..1, to the value that it finds.
class SwingTween final : public ValueTween {
public:
    // The end value is left empty, as `ValueAt` doesn't read it. The ease is linear because the
    // curve's keys already carry the timing.
    SwingTween(ValueAccess access, Curve<Vec3> offsets, float seconds)
        : ValueTween(std::move(access), {}, seconds), _offsets(std::move(offsets)) {
        EaseKind = Ease::Linear;
    }

private:
    TweenValue ValueAt(double progress) const override {
        return Vec3(Start()) + _offsets.Evaluate(static_cast<float>(progress));
    }

    // Bounds the size by the start plus the farthest offset. The inherited version would measure
    // the way to the unused end value.
    glm::dvec4 Largest() const override { return glm::abs(Start()) + glm::dvec4(_offsets.Farthest(), 0); }

    Curve<Vec3> _offsets;
};

/// The last one leads home.
int SwingCount(int vibrato, float seconds) {
    // A vibrato of 10 over 0.35 seconds gives 3 swings. Two is the least: one out and one home.
    return std::max(TruncateToInt(vibrato * seconds), 2);
}

/// When that swing, counted from 1, ends if each takes longer than the one before.
float SlowingTime(int swing, int count) {
    // For 4 swings the ends are 0.1, 0.3, 0.6 and 1, so the swings last 0.1, 0.2, 0.3 and 0.4.
    return static_cast<float>(swing) * (swing + 1) / (static_cast<float>(count) * (count + 1));
}

float FadingStrength(int swing, int count) {
    // Falls evenly from 1 at the first swing: 1, 0.75, 0.5 for the three outward swings of 4.
    return 1 - static_cast<float>(swing - 1) / count;
}

Tween Punch(const TweenTarget& target, ValueAccess access, Vec3 punch, float seconds, PunchOptions options) {
    const int count = SwingCount(options.Vibrato, seconds);
    Curve<Vec3> offsets{{{0, Vec3(0)}}};
    for (int swing = 1; swing < count; ++swing) {
        // Odd swings go along the punch and even ones against it, by the elasticity. With 4 swings
        // and an elasticity of 0.5, the keys are 1, -0.375 and 0.5 times the punch, then 0. An
        // elasticity of 0 never swings past the start.
        const float side = swing % 2 == 1 ? 1 : -Clamp01(options.Elasticity);
        offsets.Keys.push_back({SlowingTime(swing, count), punch * side * FadingStrength(swing, count), Ease::OutQuad});
    }
    offsets.Keys.push_back({1, Vec3(0), Ease::OutQuad});
    return TweenRunner::Get().Add(target, std::make_shared<SwingTween>(std::move(access), std::move(offsets), seconds));
}

Tween Shake(const TweenTarget& target, ValueAccess access, Vec3 strength, float seconds, ShakeOptions options) {
    const int count = SwingCount(options.Vibrato, seconds);
    const auto stray = [&] { return CosmeticRandom::Range(-options.Randomness, options.Randomness); };
    float heading = CosmeticRandom::Range(0, 360);
    Curve<Vec3> offsets{{{0, Vec3(0)}}};
    for (int swing = 1; swing < count; ++swing) {
        // Each swing heads roughly opposite to the last one, so the way leads across the middle
        // instead of lingering on one side.
        heading += 180 + stray();
        const Vec3 direction = FromEuler({0, stray(), heading}) * AXIS_RIGHT;
        const float time = options.FadesOut ? SlowingTime(swing, count) : static_cast<float>(swing) / count;
        // Strength counts for each axis by itself, so a zero there keeps that axis still.
        offsets.Keys.push_back({time, direction * strength * (options.FadesOut ? FadingStrength(swing, count) : 1)});
    }
    offsets.Keys.push_back({1, Vec3(0)});
    return TweenRunner::Get().Add(target, std::make_shared<SwingTween>(std::move(access), std::move(offsets), seconds));
}

} // namespace

Tween Tween::PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options) {
    return Punch(target, NodeAccess::LocalPosition(target), punch, seconds, options);
}

Tween Tween::PunchRotation(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options) {
    return Punch(target, NodeAccess::LocalEuler(target), punch, seconds, options);
}

// The offset is added, not multiplied: a scale of 2 with a punch of 0.5 peaks at 2.5.
Tween Tween::PunchScale(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options) {
    return Punch(target, NodeAccess::LocalScale(target), punch, seconds, options);
}

Tween Tween::ShakePosition(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options) {
    return Shake(target, NodeAccess::LocalPosition(target), strength, seconds, options);
}

Tween Tween::ShakeRotation(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options) {
    return Shake(target, NodeAccess::LocalEuler(target), strength, seconds, options);
}

Tween Tween::ShakeScale(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options) {
    return Shake(target, NodeAccess::LocalScale(target), strength, seconds, options);
}

} // namespace kelmora
