#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class CanvasGroup;
class Text;

struct RoundIntroContext {
    explicit RoundIntroContext(int roundIndex) : RoundIndex(roundIndex) {}

    int RoundIndex;
    /// Raise it with true to hold the panel still, and with false to let it go on.
    Signal<bool> PauseAnimation;
    Signal<> IntroAnimationCompleted;
};

/// Announces a round: its name drops in, and "GO!" is stamped beneath it letter by letter.
class RoundIntro final : public Component, public IContextDependant<RoundIntroContext> {
public:
    void SetContext(std::shared_ptr<RoundIntroContext> context) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AppendLetter(const Sequence& sequence, const Ref<Node>& letter, float rest) const;
    void ToggleAnimation(bool shouldPause);
    void OnAnimationCompleted();

    float _letterScale = 6;
    float _beforeCountdownDelay = 0;
    float _backgroundFadeDuration = 0;
    float _roundHeaderDuration = 0;
    float _afterRoundHeaderDelay = 0;
    float _letterDuration = 0;
    float _afterLetterDelay = 0;
    float _beforeNextRoundDelay = 0;
    AnimationCurve _letterEasing;

    Ref<CanvasGroup> _background;
    Ref<Node> _header;
    Ref<Text> _headerText;
    Ref<Node> _g;
    Ref<Node> _o;
    Ref<Node> _exclamationMark;

    std::shared_ptr<RoundIntroContext> _context;
    Tween _animation;
    KELMORA_COMPONENT(RoundIntro, _letterScale, _beforeCountdownDelay, _backgroundFadeDuration, _roundHeaderDuration,
                      _afterRoundHeaderDelay, _letterDuration, _afterLetterDelay, _beforeNextRoundDelay, _letterEasing,
                      _background, _header, _headerText, _g, _o, _exclamationMark)
};

} // namespace kelmora
