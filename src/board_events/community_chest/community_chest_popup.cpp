/*
 * Plays a chest opening as a chain of tweens, and pays when the player dismisses it. OnShow spawns
 * the scene's chest, whose callback starts the money count; the end of the count unlocks the close
 * button. The click then builds the reward, sends the chest away and closes with the result.
 * _canContinue gates that click, and _chest is held until the chest has left.
 */
#include "board_events/community_chest/community_chest_popup.hpp"

#include "engine/scene/scenes.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "frame/presentation/rich_text_extensions.hpp"

namespace kelmora {

namespace {

constexpr int BASE_COINS = 50000;
constexpr float BACKGROUND_ALPHA = 0.78f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float QUICK_SECONDS = 0.25f;
constexpr float LETTER_SECONDS = 0.8f;
constexpr float LETTER_INTERVAL = 0.05f;
constexpr float CHEST_PUNCH = 0.15f;
constexpr float CHEST_PUNCH_SECONDS = 0.3f;
constexpr PunchOptions CHEST_SWING{.Vibrato = 12, .Elasticity = 1};
constexpr float COUNT_SECONDS = 1;
constexpr float COUNT_INTERVAL = 0.0625f;
constexpr float TOTAL_SCALE = 1.25f;
constexpr float BLINK_SECONDS = 1;

} // namespace

void CommunityChestPopup::OnContextSet(std::shared_ptr<CommunityChestPopupContext> context) {
    // The closing of an earlier showing leaves this text scaled to zero.
    _communityText->GetNode().SetLocalScale(1);
    _continueText->SetAlpha(0);
    _moneyText->SetAlpha(0);
    _moneyText->SetText("0");
    _effect->SetActive(false);
    _canvas->SetWorldCamera(context->Camera);
    _canvas->SetPlaneDistance(CameraPlaneDistance);
    _canContinue = false;
}

void CommunityChestPopup::OnShow() {
    Sequence(this)
        .Append(Tween::Fade(_fade, BACKGROUND_ALPHA, FADE_SECONDS).From(0.0f))
        .Join(RichTextExtensions::StaggerScale(_communityText, LETTER_SECONDS, LETTER_INTERVAL));
    _chest = Scenes::Find<CommunityChest>();
    _chest->Spawn([self = Ref(this)] { self->OpenChest(); });
}

Task<> CommunityChestPopup::OnHide() {
    // Stops the endless blink too, which is owned by the popup.
    Tween::KillOwnedBy(this);
    // After a click has run its course _chest is already null, so this branch serves a popup
    // hidden earlier.
    if (const auto chest = std::exchange(_chest, nullptr)) {
        Tween::KillOwnedBy(chest.Life());
        chest->Close();
        chest->Despawn();
    }
    co_return;
}

void CommunityChestPopup::OnCloseButtonClicked() {
    // Clearing the flag as it is read lets one click through; a second cannot start another
    // closing or reward.
    if (!std::exchange(_canContinue, false)) {
        return;
    }
    const auto result = std::make_shared<CommunityChestPopupResult>();
    result->RewardBundle = RewardBundle::Create({.Coins = Payout()});
    // The blinking text would otherwise go on changing the alpha that the sequence below fades
    // out.
    Tween::KillOwnedBy(this);
    _effect->SetActive(false);
    Sequence(this)
        .Append(_chest->Despawn())
        .Join(_chest->Close())
        .Join(Tween::Fade(_fade, 0, FADE_SECONDS))
        .Join(Tween::Scale(_communityText, 0.0f, QUICK_SECONDS).Eased(Ease::InBack))
        .Join(Tween::Fade(_moneyText, 0, FADE_SECONDS))
        .Join(Tween::Fade(_continueText, 0, QUICK_SECONDS))
        .OnComplete([this, result] {
            _chest = nullptr;
            Close(result);
        });
}

int CommunityChestPopup::Payout() const {
    // The count on screen and the reward both come from here, so they agree: Money of 20000 gives
    // 70000.
    return SaturatingAdd(Ctx->Money, BASE_COINS);
}

void CommunityChestPopup::OpenChest() {
    _moneyText->SetAlpha(1);
    // The money text grows for 0.5 seconds and the count takes 1 more, so the total shows after
    // 1.5 seconds at the earliest. The inserts at 0 play beside the growth.
    Sequence(this)
        .Append(Tween::Scale(_moneyText, 1.0f, FADE_SECONDS).From(0.0f).Eased(Ease::OutBack))
        .Append(RichTextExtensions::Interpolate(_moneyText, 0, Payout(), COUNT_SECONDS,
                                                IntExtensions::ToMoneyPresentation, COUNT_INTERVAL))
        .Insert(0, Tween::PunchScale(_chest->GetChest(), Vec3(CHEST_PUNCH), CHEST_PUNCH_SECONDS, CHEST_SWING))
        .Insert(0, _chest->Open())
        .OnComplete([this] { ShowTotal(); });
}

void CommunityChestPopup::ShowTotal() {
    _moneyText->SetText("+" + _moneyText->Value());
    Sequence(this)
        .Append(Tween::Scale(_moneyText, TOTAL_SCALE, QUICK_SECONDS))
        .Append(Tween::Scale(_moneyText, 1.0f, QUICK_SECONDS));
    // Ownership by the popup is what lets KillOwnedBy end this loop, which never completes by
    // itself.
    Tween::Fade(_continueText, 1, BLINK_SECONDS).Loops(Tween::ENDLESS, LoopType::Yoyo).OwnedBy(this);
    _effect->SetPosition(_chest->GetChest()->Position());
    _effect->SetActive(true);
    _canContinue = true;
}

} // namespace kelmora
