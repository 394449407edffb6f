#pragma once

#include "engine/tween/tween.hpp"

namespace kelmora {

enum class TweenKind { AnchoredMove, LocalMove, Scale, Rotate, Fade, PunchScale, ShakePosition };
BOOST_DESCRIBE_ENUM(TweenKind, AnchoredMove, LocalMove, Scale, Rotate, Fade, PunchScale, ShakePosition)

struct AuthoredTween {
    TweenKind Kind = TweenKind::Scale;
    /// A fade takes the first figure; a punch or a shake takes it for its strength.
    Vec3 To{1};
    std::optional<Vec3> From;
    float Seconds = 0.3f;
    float Delay = 0;
    std::optional<kelmora::Ease> Ease;
    KELMORA_MEMBERS(AuthoredTween, Kind, To, From, Seconds, Delay, Ease)
};

/// Tweens of its own node, written in a template for others to play. A fade needs a group or a graphic there.
class TweenAnimation final : public Component {
public:
    /// New ones, in the order written. Each `From` is applied at once.
    std::vector<Tween> CreateTweens() const;

private:
    Tween Start(const AuthoredTween& authored) const;

    std::vector<AuthoredTween> _tweens;
    KELMORA_COMPONENT(TweenAnimation, Named("Tweens", _tweens))
};

} // namespace kelmora
