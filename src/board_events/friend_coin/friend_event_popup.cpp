/*
 * Plays a timed greeting in three stages, each started when the one before completes: AnimateEnter
 * shows the friend and counts the gift, FoldSpeechBubble removes the dialogue, and AnimateLeave
 * shrinks the rest and closes with the reward. The stages leave nodes scaled, faded and resized,
 * so OnContextSet and AnimateEnter put them back before each showing.
 */
#include "board_events/friend_coin/friend_event_popup.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "frame/presentation/rich_text_extensions.hpp"

namespace kelmora {

namespace {

// Used for both the count on screen and the reward, so the two agree.
constexpr int GIFT_COINS = 5000;

constexpr Vec2 HEADER_POSITION{0, 214};
constexpr Vec2 FOOTER_POSITION{0, 0};
constexpr Vec2 COIN_PANEL_POSITION{0, 22};
constexpr float BUBBLE_HEIGHT = 218;
constexpr float FOLDED_HEADER_Y = 235;
constexpr float FOLDED_FOOTER_Y = 60;
constexpr float BUBBLE_FOLD = 100;
constexpr float BACKGROUND_ALPHA = 0.78f;

constexpr float DIM_SECONDS = 0.25f;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float STAGGER_SECONDS = 0.15f;
// Offsets from the start of the entrance: the money text grows from 0.5 to 1 second, reads 0 until
// 1.5, and counts until 2.5.
constexpr float MONEY_AT = 0.5f;
constexpr float COUNT_AT = 1.5f;
constexpr float COUNT_SECONDS = 1;
constexpr float COUNT_INTERVAL = 0.0625f;
constexpr float HEADER_RISE_SECONDS = 0.75f;
constexpr float BUBBLE_FOLD_LAG = 0.1f;
constexpr float STAY_SECONDS = 2;

} // namespace

void FriendEventPopup::OnContextSet(std::shared_ptr<FriendEventPopupContext> context) {
    _headerDialogue->GetNode().SetLocalScale(1);
    _footerDialogue->GetNode().SetLocalScale(1);
    // Starts at nothing, as does the money text, for AnimateEnter to grow both to full size.
    _content->GetNode().SetLocalScale(0);
    _moneyText->GetNode().SetLocalScale(0);
    _speechBubble->SetHeight(BUBBLE_HEIGHT);
    _footerDialogue->SetAnchoredPosition(FOOTER_POSITION);
    _headerDialogue->SetAnchoredPosition(HEADER_POSITION);
    _friendEventUsernameText->SetText(context->Username);
    _friendEventAvatarImage->SetSprite(context->Avatar);
}

void FriendEventPopup::OnShow() {
    _moneyText->SetText("0");
    AnimateEnter();
}

Task<> FriendEventPopup::OnHide() {
    // Killing the running stage also ends the chain, so a popup hidden early does not go on to
    // call Close.
    Tween::KillOwnedBy(this);
    co_return;
}

void FriendEventPopup::AnimateEnter() {
    for (const Ref<Graphic>& graphic : DialogueGraphics()) {
        // The fold of an earlier showing faded these out.
        graphic->SetAlpha(1);
    }
    _coinPanel->SetAnchoredPosition(COIN_PANEL_POSITION);
    const Tween count = RichTextExtensions::Interpolate(_moneyText, 0, GIFT_COINS, COUNT_SECONDS,
                                                        IntExtensions::ToMoneyPresentation, COUNT_INTERVAL);
    Sequence(this)
        .Insert(0, Tween::Fade(_backgroundFade, BACKGROUND_ALPHA, DIM_SECONDS).From(0.0f))
        .Insert(STAGGER_SECONDS, Tween::Scale(_content, 1.0f, MOVE_SECONDS).Eased(Ease::OutBack))
        .Insert(MONEY_AT, Tween::Scale(_moneyText, 1.0f, MOVE_SECONDS).Eased(Ease::OutBack))
        .Insert(COUNT_AT, count.Eased(Ease::InOutSine))
        .OnComplete([this] { FoldSpeechBubble(); });
}

void FriendEventPopup::FoldSpeechBubble() {
    // Taken from the present size, which is why OnContextSet must restore the height first: 218
    // folds to 118, while a second fold without the reset would reach 18.
    const Vec2 foldedSize = _speechBubble->SizeDelta() - Vec2(0, BUBBLE_FOLD);
    const float foldSeconds = _dialogueFadeDuration + BUBBLE_FOLD_LAG;
    const Sequence sequence =
        Sequence(this)
            .AppendInterval(STAY_SECONDS)
            .Join(Tween::LocalMoveY(_footerDialogue, FOLDED_FOOTER_Y, MOVE_SECONDS).Eased(Ease::InOutBack))
            .Join(Tween::LocalMoveY(_headerDialogue, FOLDED_HEADER_Y, HEADER_RISE_SECONDS).Eased(Ease::InOutBack))
            .Join(Tween::SizeDelta(_speechBubble, foldedSize, foldSeconds).Eased(Ease::InOutBack));
    for (const Ref<Graphic>& graphic : DialogueGraphics()) {
        sequence.Join(Tween::Fade(graphic, 0, _dialogueFadeDuration));
    }
    sequence.OnComplete([this] { AnimateLeave(); });
}

void FriendEventPopup::AnimateLeave() {
    // With the default delay of 0.5 the background fade ends last, at 1 second. The stages thus
    // take 2.5, 2 and 1 seconds.
    Sequence(this)
        .Insert(0, Tween::Scale(_headerDialogue, 0.0f, MOVE_SECONDS).Eased(Ease::InBack))
        .Insert(STAGGER_SECONDS, Tween::Scale(_footerDialogue, 0.0f, MOVE_SECONDS).Eased(Ease::InBack))
        .Insert(_backgroundFadeDelay, Tween::Fade(_backgroundFade, 0, MOVE_SECONDS))
        .OnComplete(
            [this] { Close(std::make_shared<FriendEventPopupResult>(RewardBundle::Create({.Coins = GIFT_COINS}))); });
}

} // namespace kelmora
