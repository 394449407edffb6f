#include "engine/math/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmora {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float USUAL_PERIOD = 0.3f;
/// The halves of an in-out ease are exaggerated, so that the whole overshoots as far as a one-sided ease does.
constexpr float IN_OUT_OVERSHOOT = 1.525f;
constexpr float IN_OUT_PERIOD = 1.5f;

// `Ease` lists these, from `InSine` on, each in its three forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int FORM_COUNT = 3;

float ElasticIn(float t, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * PI / period - phase);
}

// A fall and three rebounds, each half as long as the one before.
float BounceOut(float t) {
    constexpr float LENGTH = 2.75f;
    const float x = t * LENGTH;
    if (x < 1) {
        return x * x;
    }
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    const float fromPeak = x - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

float EasedIn(Family family, float t, float amplitude, float period) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return ElasticIn(t, amplitude, period);
    case Family::Back: return t * t * ((amplitude + 1) * t - amplitude);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? t : 0;
    }
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / FORM_COUNT);
    const auto form = static_cast<Form>(index % FORM_COUNT);
    if (period <= 0) {
        period = form == Form::InOut ? USUAL_PERIOD * IN_OUT_PERIOD : USUAL_PERIOD;
    }
    if (ease == Ease::InOutBack) {
        amplitude *= IN_OUT_OVERSHOOT;
    }

    const auto in = [&](float x) { return EasedIn(family, x, amplitude, period); };
    switch (form) {
    case Form::In: return in(t);
    case Form::Out: return 1 - in(1 - t);
    case Form::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

EaseReach ReachOf(Ease ease, float amplitude, float period) {
    const bool overshoots =
        (ease >= Ease::InElastic && ease <= Ease::InOutElastic) || (ease >= Ease::InBack && ease <= Ease::InOutBack);
    EaseReach reach;
    if (!overshoots) {
        return reach;
    }
    // Finely enough that the usual elastic swing's peak is missed by less than a thousandth of the way.
    constexpr int STEPS = 512;
    for (int step = 1; step < STEPS; ++step) {
        const float eased = Eased(ease, static_cast<float>(step) / STEPS, amplitude, period);
        reach = {std::min(reach.Least, eased), std::max(reach.Most, eased)};
    }
    return reach;
}

} // namespace kelmora
