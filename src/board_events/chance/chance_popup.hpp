#pragma once

#include "board_events/chance/chance_deck.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "frame/animation/animator_listener.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Shows the card that its context drew ahead, or else draws one whose effect fits the board, and closes with that
/// effect once the card has flown away.
class ChancePopup final : public Popup<ChancePopupContext> {
    using Card = ChanceDeck::Card;

    void OnCreate() override;
    void OnContextSet(std::shared_ptr<ChancePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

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
    /// Loaded at the first card that it draws itself. Held in no listed field, so that readying the popup does not
    /// ready the pictures of every card: a showing draws one, which its opener readies with the popup.
    std::vector<Card> _deck;

    Card _content;
    Tween _fade;
    KELMORA_COMPONENT(ChancePopup, _backgroundFade, _canvas, _cardAnimator, _animatorListener, _continueButton, _title,
                      _subTitle, _scenery, _figure, _traveller, _tinted)
};

} // namespace kelmora
