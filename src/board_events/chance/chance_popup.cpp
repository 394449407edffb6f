/*
 * Shows one chance card and returns its effect as the popup's result. Setting the context picks
 * and displays the card, and the continue button merely starts the exit animation. When the
 * animator reports the exit clip, the background begins to fade and a wait as long as the clip
 * ends in Close.
 */
#include "board_events/chance/chance_popup.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/strings.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

namespace {

constexpr std::string_view EXIT = "exit";
constexpr std::string_view EXIT_CLIP = "CardExit";
constexpr float PLANE_DISTANCE = 2;
constexpr float BACKGROUND_ALPHA = 0.925f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FADE_OUT_DELAY = 0.25f;
constexpr std::string_view COINS_PLACEHOLDER = "{coins}";

/// The card's second line, with its coins written as the wallet writes them.
std::string SubTitleOf(const ChanceEventContent& card) {
    // An empty line stays empty instead of becoming a pair of brackets.
    if (card.SubTitle.empty()) {
        return "";
    }
    // A card without a reward counts as 0 coins.
    const int coins = card.Result.RewardBundle ? card.Result.RewardBundle->BaseCoins() : 0;
    return fmt::format("({})", ReplaceAll(card.SubTitle, COINS_PLACEHOLDER, IntExtensions::ToPresentation(coins)));
}

} // namespace

void ChancePopup::OnCreate() {
    _continueButton->Clicked.Add(this, &ChancePopup::OnContinue);
}

void ChancePopup::OnContextSet(std::shared_ptr<ChancePopupContext> context) {
    _canvas->SetWorldCamera(context->MainCamera);
    _canvas->SetPlaneDistance(PLANE_DISTANCE);
    _animatorListener->OnAnimationClipChanged.Add(this, &ChancePopup::OnAnimationClipChanged);
    // A card given by the context wins over drawing. Otherwise the deck is loaded at the first
    // need and kept for later showings, while the draw is made afresh each time.
    if (context->Card) {
        _content = context->Card;
    } else {
        if (_deck.empty()) {
            _deck = ChanceDeck::Load(Resources());
        }
        _content = ChanceDeck::Draw(_deck, context->EventType);
    }
    ShowCard();
}

void ChancePopup::OnShow() {
    _fade = Tween::Fade(_backgroundFade, BACKGROUND_ALPHA, FADE_SECONDS).From(0.0f);
}

Task<> ChancePopup::OnHide() {
    // Covers a popup hidden before its exit clip has begun; the next context subscribes again.
    _animatorListener->OnAnimationClipChanged.RemoveAll(this);
    _fade.Kill();
    // So that readying the popup for its next showing does not take up this card's pictures too.
    for (const Ref<Image>& layer : {_scenery, _figure, _traveller}) {
        layer->SetSprite(nullptr);
    }
    co_return;
}

void ChancePopup::ShowCard() {
    _title->SetText(_content->Title);
    _subTitle->SetText(SubTitleOf(*_content));
    _scenery->SetSprite(_content->Scenery);
    _figure->SetSprite(_content->Figure);
    _traveller->SetSprite(_content->Traveller);
    for (const Ref<Graphic>& graphic : _tinted) {
        graphic->SetColor(_content->FrameColor);
    }
}

void ChancePopup::OnContinue() {
    // Does not close anything itself: the result waits until the animator has switched to the exit
    // clip and played it.
    _cardAnimator->SetBool(EXIT, true);
}

void ChancePopup::OnAnimationClipChanged(const AnimatorClipInfo& clip) {
    if (clip.Name != EXIT_CLIP) {
        return;
    }
    // Unsubscribes at the first exit clip, so a repeated report cannot start a second wait and
    // close twice.
    _animatorListener->OnAnimationClipChanged.RemoveAll(this);
    WhileEnabled(DelayedCompletion(clip.Length));
    // The delay and the fade take 0.25 + 0.5 = 0.75 seconds together, whereas the popup closes
    // after the clip's own length. OnHide kills whatever is left of the fade.
    _fade = Tween::Fade(_backgroundFade, 0, FADE_SECONDS).From(BACKGROUND_ALPHA).Delayed(FADE_OUT_DELAY);
}

Task<> ChancePopup::DelayedCompletion(float seconds) {
    co_await Wait::Seconds(seconds);
    Close(std::make_shared<ChancePopupResult>(_content->Result));
}

} // namespace kelmora
