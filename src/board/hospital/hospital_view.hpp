#pragma once

#include "board/hospital/hospital_view_context.hpp"
#include "frame/views/view.hpp"

namespace kelmora {

class Animator;
class Camera;
class FancyTextController;
class HospitalAttemptMarker;
class HudController;
class IXButton;
class ParticleSystem;
class SlideInOutUiAnimator;

/// The hospital's dice game: three attempts to roll 7 or more. It pays nothing itself, and does not leave its scene;
/// both are up to the context's exit action.
class HospitalView final : public View<HospitalViewContext> {
public:
    static constexpr int MAXIMUM_ATTEMPTS = 3;
    static constexpr int NUMBER_TO_BEAT = 7;
    static constexpr int COINS_TO_LOSE = 5000;

    /// Seconds from a win until the camera moves on.
    float EndSequenceDelay = 1.5f;

private:
    void OnShow() override;
    void OnHide() override;
    void OnContextSet(std::shared_ptr<HospitalViewContext> context) override;

    void SetAttempts(int attempts);
    bool HasFailedAll() const { return _attempts >= MAXIMUM_ATTEMPTS && _generatedNumber < NUMBER_TO_BEAT; }

    void OnIxButtonClicked(bool isFakeClick);
    void Judge(int number);
    void OnFailedAttempt();
    void OnFailedAll();
    void OnSuccess();
    void Announce(SlideInOutUiAnimator& resultText);
    void SetRagDollsActive(bool active);
    void DelayedHide();
    void HideHud();
    void Exit();

    Ref<IXButton> _ixButton;
    Ref<HudController> _hud;
    Ref<SlideInOutUiAnimator> _successTextAnimator;
    Ref<SlideInOutUiAnimator> _failTextAnimator;
    Ref<SlideInOutUiAnimator> _instructionTextAnimator;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _windParticles;
    std::vector<Ref<Node>> _ragDolls;
    std::vector<Ref<HospitalAttemptMarker>> _attemptMarkers;
    Ref<Camera> _camera;
    Ref<FancyTextController> _attemptsLeftText;
    int _attempts = 0;
    int _generatedNumber = 0;
    KELMORA_COMPONENT(HospitalView, EndSequenceDelay, _ixButton, _hud, _successTextAnimator, _failTextAnimator,
                      _instructionTextAnimator, _animator, _windParticles, _ragDolls, _attemptMarkers, _camera,
                      _attemptsLeftText)
};

} // namespace kelmora
