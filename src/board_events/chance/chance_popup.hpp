#pragma once

#include "board_events/chance/chance_event_content.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "frame/animation/animator_listener.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Draws a card whose effect fits the board, shows it, and closes with that effect once the card has flown away.
class ChancePopup final : public Popup<ChancePopupContext> {
    using Card = std::shared_ptr<ChanceEventContent>;

    void OnCreate() override;
    void OnContextSet(std::shared_ptr<ChancePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    std::vector<Card> UsableCards() const;
    Card Draw(ChanceEventType kind) const;
    void ShowCard();
    void OnContinue();
    void OnAnimationClipChanged(const AnimatorClipInfo& clip);
    Task<> DelayedCompletion(float seconds);

    Ref<Image> _backgroundFade;
    Ref<Canvas> _canvas;
    Ref<Animator> _cardAnimator;
    Ref<AnimatorListener> _animatorListener;
    Ref<Button> _continueButton;
    Ref<Text> _title;
    Ref<Text> _subTitle;
    Ref<Image> _scenery;
    Ref<Image> _figure;
    Ref<Image> _traveller;
    /// All that takes the card's colour.
    std::vector<Ref<Graphic>> _tinted;
    Card _fallbackEvent;
    std::vector<Card> _results;

    Card _content;
    Tween _fade;
    KELMORA_COMPONENT(ChancePopup, _backgroundFade, _canvas, _cardAnimator, _animatorListener, _continueButton, _title,
                      _subTitle, _scenery, _figure, _traveller, _tinted, _fallbackEvent, _results)
};

} // namespace kelmora
