/*
 * Declares the contest's intro and the context that brings in the pot and reports the end. The
 * component keeps a tap index that SetContext resets, OnEnable may advance and Update counts up,
 * and each change of step goes through ProcessStep. Its three animations have different lifetimes:
 * the intro is built once, the info box on each enabling, and the sticker on each play.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class CanvasGroup;
class FancyTextController;
class Text;

struct TouristClashIntroContext {
    TouristClashIntroContext(int communityChestAmount, bool hasMultiplier)
        : CommunityChestAmount(communityChestAmount), HasMultiplier(hasMultiplier) {}

    /// The whole pot.
    int CommunityChestAmount;
    // Whether the pot is first shown at half and then raised to the whole under a sticker.
    bool HasMultiplier;
    /// Raised once.
    Signal<> IntroFinished;
};

/// Lights the contest's sign and shows the pot; the first time it also tells the rules, one to a tap. A tap anywhere
/// counts: the start button only shows that the last step is reached.
class TouristClashIntro final : public Component, public IContextDependant<TouristClashIntroContext> {
public:
    // Call it before the node is enabled, as it puts the tap index back to the first step.
    void SetContext(std::shared_ptr<TouristClashIntroContext> context) override;
    // Leaves the tap index alone, so a caller from outside does not change which step the next tap
    // leads to.
    void ProcessStep(int step);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void AppendLogoEntry(const Sequence& intro);
    void AppendChestEntry(const Sequence& intro);
    void RaiseLogo(float progress);
    void PlayStickerStep();
    void BuildInfoBoxAnimation(float startButtonDelay);
    void ShowStartButtonAtLastStep();
    void HideProps();
    void ShowAmount(int amount);
    std::string InfoTextOf(int step) const;
    int StepCount() const { return static_cast<int>(_infoSteps.size()); }

    float _backgroundFadeInDuration = 0.3f;
    float _logoSlideUpDuration = 0.6f;
    AnimationCurve _logoSlideUpCurve;
    float _chestScaleUpDuration = 0.4f;
    float _stickerScaleDownDuration = 0.3f;
    float _postLightUpDelay = 0.8f;
    float _infoBoxSlideInDuration = 0.4f;
    float _infoTextSlideOutDuration = 0.4f;
    float _infoTextSlideInDuration = 0.4f;
    Color _textHighlightColor = Color::FromRgb(0x7095F2);
    float _startButtonDelay = 0.25f;
    float _startButtonSwitchDuration = 0.4f;
    // Runs beside the text's slide-in, after its slide-out. With the values here the larger button
    // comes after 0.4 + 6 = 6.4 seconds; the normal one waits for the longer slide-in, 0.4 + 0.4 =
    // 0.8 seconds.
    float _largerStartButtonDelay = 6;

    Ref<CanvasGroup> _background;
    Ref<Node> _logo;
    Ref<Node> _logoGlow;
    Ref<Node> _chest;
    Ref<Node> _multiplierSticker;
    Ref<FancyTextController> _amountText;
    Ref<Node> _infoBox;
    Ref<Text> _infoText;
    // One marker for each step, with only the current one on. Its size is also the step count that
    // bounds the taps.
    std::vector<Ref<Node>> _infoSteps;
    Ref<Node> _tapToContinueText;
    Ref<Node> _startButton;
    Ref<Node> _largerStartButton;

    std::shared_ptr<TouristClashIntroContext> _context;
    /// The one of the two that this showing uses.
    Ref<Node> _currentStartButton;
    // The text that the info box animation puts in once the old one is out of view.
    std::string _nextText;
    // The step last reached; equal to the step count once the intro is finished.
    int _tapIndex = 0;
    // The logo's resting place in its parent, before the lift that makes room for the chest.
    Vec3 _logoPlace{0};
    Tween _introAnimation;
    Tween _infoBoxAnimation;
    Tween _stickerAnimation;

    KELMORA_COMPONENT(TouristClashIntro, _backgroundFadeInDuration, _logoSlideUpDuration, _logoSlideUpCurve,
                      _chestScaleUpDuration, _stickerScaleDownDuration, _postLightUpDelay, _infoBoxSlideInDuration,
                      _infoTextSlideOutDuration, _infoTextSlideInDuration, _textHighlightColor, _startButtonDelay,
                      _startButtonSwitchDuration, _largerStartButtonDelay, _background, _logo, _logoGlow, _chest,
                      _multiplierSticker, _amountText, _infoBox, _infoText, _infoSteps, _tapToContinueText,
                      _startButton, _largerStartButton)
};

} // namespace kelmora
