#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class Camera;
class ParticleSystem;
class Text;

struct StepRewardContext {
    int RewardValue = 0;
    bool IgnoreCoinsParticles = false;
};

/// An amount that floats up from the board and then removes itself. A loss is red, and gets no coins or confetti.
class StepReward final : public Component, public IContextDependant<StepRewardContext> {
public:
    void SetContext(std::shared_ptr<StepRewardContext> context) override;
    void SpawnConfetti() { _confetti->SetActive(_reward >= 0); }
    /// Until its amount has faded.
    bool IsShown() const { return _isShown; }
    /// The box of its amount at its full size, in world units of the plane in which it faces the camera.
    Vec2 Extent() const;

    /// The box on the screen, in pixels, of a sign with that extent at `at`; none when the point is above or below the
    /// screen or behind the camera. The sign faces the camera, so the box is upright.
    static std::optional<Rect> ScreenBox(const Camera& camera, Vec3 at, Vec2 extent);
    /// Where such a sign stands so that the screen's edges cut none of it: moved sideways, along the screen.
    static Vec3 InView(const Camera& camera, Vec3 at, Vec2 extent);

private:
    void OnStart() override;
    /// While shown it keeps within the screen, also as the camera follows the pawn away.
    void LateUpdate() override;

    int _reward = 0;
    bool _isShown = true;
    /// From where the rise puts it to where it is kept in view.
    Vec3 _shift{0};
    Ref<Text> _text;
    Ref<Node> _confetti;
    Ref<ParticleSystem> _coinsParticles;
    KELMORA_COMPONENT(StepReward, _text, _confetti, _coinsParticles)
};

} // namespace kelmora
