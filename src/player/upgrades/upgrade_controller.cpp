/*
 * Plays a landmark's reveal and reports its end. Show sinks and flattens the parts through Bury,
 * and a delay per part hands over to Rise, while a separate timer of RevealSeconds leads to
 * FinishReveal. The two are not linked, so a change to the timing in Rise has to be matched in
 * RevealSeconds. The info icon stays hidden until the end, and its clicks and presses are passed
 * on as signals.
 */
#include "player/upgrades/upgrade_controller.hpp"

#include "engine/animation/spline_follower.hpp"
#include "engine/core/strings.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "player/upgrades/landmark_info_icon.hpp"

namespace kelmora {

namespace {

constexpr float JUMP_DURATION = 0.35f;
constexpr float SCALE_DURATION = 0.45f;
// Counted from the start of the fall at 0.35 seconds: the squash begins at 0.66, just before the
// part lands at 0.7, and after the scaling has ended at 0.45.
constexpr float GROUND_SCALE_DELAY = 0.31f;

constexpr float BURIED_DEPTH = 1.21f;
constexpr float JUMP_HEIGHT = 0.3f;
constexpr float ELASTIC_AMPLITUDE = 2;
constexpr float ELASTIC_PERIOD = 0.75f;
constexpr Vec3 LANDING_SQUASH{0, -0.15f, 0};
constexpr float LANDING_SECONDS = 0.2f;
constexpr Vec3 FULL_TURN{0, -360, 0};
constexpr float SPIN_SECONDS = 0.4f;
constexpr float EFFECT_SECONDS = 3;
constexpr float CLOSING_PAUSE_SECONDS = 1;

void SpinOnce(const Ref<Node>& part) {
    // The rotation is captured before the turn begins and put back at its end, so that no rounding
    // error stays behind.
    Tween::LocalRotate(part, FULL_TURN, SPIN_SECONDS, Turn::LocalAdd)
        .Eased(Ease::OutCirc)
        .OnComplete([part, rotation = part->LocalRotation()] { part->SetLocalRotation(rotation); });
}

// `height` and `scale` are the part's resting values. It overshoots by 0.3, falls back, and gets
// its exact scale again after the squash.
void Rise(const UpgradeAnimationItem& item, float height, Vec3 scale) {
    const Ref<Node> part = item.parent;
    part->SetActive(true);
    if (item.type == UpgradeAnimationType::Spin) {
        SpinOnce(part);
    }
    Tween::Scale(part, scale, SCALE_DURATION).Eased(Ease::OutElastic, ELASTIC_AMPLITUDE, ELASTIC_PERIOD);
    const Tween landing = Tween::PunchScale(part, LANDING_SQUASH, LANDING_SECONDS, {.Vibrato = 1, .Elasticity = 0.5f});
    Sequence(part.Life())
        .Append(Tween::LocalMoveY(part, height + JUMP_HEIGHT, JUMP_DURATION).Eased(Ease::OutQuint))
        .Append(Tween::LocalMoveY(part, height, JUMP_DURATION).Eased(Ease::InQuint))
        .Join(landing.Delayed(GROUND_SCALE_DELAY))
        .OnComplete([part, scale] { part->SetLocalScale(scale); });
}

} // namespace

void UpgradeController::Show() {
    SetActive(true);
    // Must follow SetActive, because OnEnable shows the icon.
    ShowIcon(false);
    // A second call during a reveal stops here; otherwise Bury would take the sunken, flattened
    // parts for their resting places.
    if (std::exchange(_isAnimating, true)) {
        return;
    }
    if (_animationInfo) {
        SpawnParticles();
        for (const UpgradeAnimationItem& item : _animationInfo->Animations) {
            Bury(item);
        }
    } else {
        Logger().Warning("{} AnimationInfo missing for {}", LogChannel::Exploration, Id);
    }
    // Runs without animation info too, so UpgradeShown still comes, after one second.
    Delay::For(this, RevealSeconds()).OnComplete([this] { FinishReveal(); });
}

void UpgradeController::Hide() {
    SetActive(false);
    if (_splineAnimate) {
        _splineAnimate->Restart(false);
    }
}

// "Upgrade_2_5" gives "2_5"; an id without the prefix comes back unchanged.
std::string UpgradeController::UpgradeId() const {
    return ReplaceAll(Id, "Upgrade_", "");
}

void UpgradeController::OnCreate() {
    _landmarkInfoIcon = GetNode().GetInChildren<LandmarkInfoIcon>();
    if (_landmarkInfoIcon) {
        _landmarkInfoIcon->OnClick.Add(this, &UpgradeController::OnIconClicked);
        _landmarkInfoIcon->OnPress.Add(this, &UpgradeController::OnIconPressed);
    }
}

void UpgradeController::ShowIcon(bool show) {
    if (_landmarkInfoIcon) {
        _landmarkInfoIcon->SetActive(show);
    }
}

void UpgradeController::SpawnParticles() {
    for (const UpgradeAnimationParticlesInfo& effect : _animationInfo->Particles) {
        if (!effect.particleTemplate) {
            Logger().Warning("{} Incorrect particles setup {}", LogChannel::Exploration, Id);
        } else if (!effect.parent) {
            Logger().Warning("{} Missing particles parent for upgrade {}", LogChannel::Exploration, Id);
        } else {
            // Captures a copy of the effect and is tied to the parent's life, so it doesn't fire
            // under a node that is gone.
            Delay::For(effect.parent.Life(), effect.delay).OnComplete([effect] {
                effect.particleTemplate->Instantiate(effect.parent)->DestroyAfter(EFFECT_SECONDS);
            });
        }
    }
}

// Remembers the resting place before moving the part: one at height 2 drops to 0.79, then rises to
// 2.3 and settles at 2.
void UpgradeController::Bury(const UpgradeAnimationItem& item) {
    if (!item.parent) {
        return;
    }
    const Vec3 position = item.parent->LocalPosition();
    const Vec3 scale = item.parent->LocalScale();
    item.parent->SetLocalPosition(position - AXIS_UP * BURIED_DEPTH);
    item.parent->SetLocalScale({scale.x, 0, scale.z});
    Delay::For(item.parent.Life(), item.delay).OnComplete([item, position, scale] { Rise(item, position.y, scale); });
}

// The latest delay, the rise and fall, and a pause: 1.5 + 0.7 + 1 = 3.2 seconds. The effects'
// delays don't count. The early return also keeps `max` from an empty list, which it doesn't
// allow.
float UpgradeController::RevealSeconds() const {
    if (!_animationInfo || _animationInfo->Animations.empty()) {
        return CLOSING_PAUSE_SECONDS;
    }
    const float lastDelay = std::ranges::max(_animationInfo->Animations, {}, &UpgradeAnimationItem::delay).delay;
    return lastDelay + 2 * JUMP_DURATION + CLOSING_PAUSE_SECONDS;
}

void UpgradeController::FinishReveal() {
    // Cleared before the signal, so that a listener may call Show again.
    _isAnimating = false;
    UpgradeShown.Raise(UpgradeId());
    if (_splineAnimate) {
        _splineAnimate->Play();
    }
    ShowIcon(true);
}

} // namespace kelmora
