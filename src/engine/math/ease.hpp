#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

/// The standard easing functions. `Unset` eases as `OutQuad`, and `Step` stays at 0 until the very end.
enum class Ease {
    // clang-format off
    Unset, Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                    InOutBack, InBounce, OutBounce, InOutBounce)

/// The back eases' overshoot of a tenth, and the elastic ones' amplitude.
inline constexpr float DEFAULT_EASE_AMPLITUDE = 1.70158f;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. `period` is the share of the whole that one elastic swing
/// takes; 0 stands for the usual one.
float Eased(Ease ease, float t, float amplitude = DEFAULT_EASE_AMPLITUDE, float period = 0);

/// The least and the most that an ease reaches on its way from 0 to 1: beyond those two for the back and elastic
/// eases, which overshoot.
struct EaseReach {
    float Least = 0;
    float Most = 1;
};
EaseReach ReachOf(Ease ease, float amplitude = DEFAULT_EASE_AMPLITUDE, float period = 0);

} // namespace kelmora
