/*
 * Shows one landmark according to the state in its shared context, and plays its purchase.
 * UpdateCardState sets the look; for the card in progress it also calls FollowCoins, which
 * subscribes to the coins and starts the slider, and the slider's end settles the background in
 * OnProgressShown. A tap goes through OnUpgradeButtonClicked, which either shows a tooltip or
 * locks the input, waits for PlayPurchase and calls the context's handler. SetContext must come
 * before anything that reads the state, since `Is` dereferences the context.
 */
#include "player/upgrades/upgrade_card.hpp"

#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/greyscale_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_space.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/services/services.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/progression/progression_service.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

namespace {

using enum UpgradeCardState;

constexpr float IN_PROGRESS_CARD_SCALE = 1.3f;
constexpr float IN_PROGRESS_PICTURE_SCALE = 1.6f;
constexpr float PROGRESS_SECONDS = 0.5f;
constexpr Vec3 PRESS_PUNCH{-0.05f};
constexpr float PRESS_SECONDS = 0.3f;
constexpr float TOOLTIP_GAP = 10;

constexpr float FIREFLIES_SCALE = 2;
constexpr float FIREFLIES_HEIGHT = 100;
constexpr float BEAM_SCALE = 4;

} // namespace

void UpgradeCard::SetContext(std::shared_ptr<UpgradeCardContext> context) {
    Ctx = std::move(context);
    _upgradeImage->SetSprite(Ctx->UpgradeSprite);
    _upgradeCostText->SetText(std::to_string(Ctx->UpgradeCost));
    _purchaseBeam->GetNode().SetLocalScale(0);
    _purchaseFireflies->GetNode().SetLocalScale(0);
    // Starts out as not affordable; for a card in progress the affordable look comes when the
    // slider has finished.
    ToggleBackground(Ctx->CardState, false);
    UpdateCardState();
    _separator->SetActive(!Ctx->IsFirstElement);
}

void UpgradeCard::UpdateState(UpgradeCardState state) {
    Ctx->CardState = state;
    UpdateCardState();
}

float UpgradeCard::GetWidth() const {
    return _upgradeCardLayoutElement->PreferredWidth();
}

void UpgradeCard::OnStart() {
    _upgradeButton->Clicked.Add(this, &UpgradeCard::OnUpgradeButtonClicked);
}

// The coins may have changed under a popup, while the card was away.
void UpgradeCard::OnEnable() {
    if (Ctx && Is(InProgress)) {
        FollowCoins();
    }
}

// Killing the purchase sequence resumes a waiting OnUpgradeButtonClicked, so the context's handler
// is still called when the card goes away halfway.
void UpgradeCard::OnDisable() {
    StopFollowingCoins();
    _progressBarSequence.Kill();
    _buttonPressSequence.Kill();
    _purchaseSequence.Kill();
}

// The context is shared and may outlive the card, so the callback is taken out of it here.
void UpgradeCard::OnDestroy() {
    if (Ctx) {
        Ctx->OnUpgradeClicked = nullptr;
    }
}

float UpgradeCard::CardScale() const {
    return Is(InProgress) ? IN_PROGRESS_CARD_SCALE : 1;
}

void UpgradeCard::UpdateCardState() {
    _card->GetNode().SetLocalScale(CardScale());
    _upgradeImage->GetNode().SetLocalScale(Is(InProgress) ? IN_PROGRESS_PICTURE_SCALE : 1);
    // The row makes room for the enlarged card: a default width of 112 becomes 145.6 at scale 1.3.
    _upgradeCardLayoutElement->SetPreferredWidth(_defaultCardWidth * CardScale());
    // A locked card stays tappable so that a tap can explain why it is locked.
    _upgradeButton->SetInteractable(Is(Locked) || Is(InProgress));
    if (Is(InProgress)) {
        FollowCoins();
    }
    _upgradeProgressBar->SetActive(Is(InProgress));
    _costContainer->SetActive(!Is(Purchased));
    _purchasedCheckMark->SetActive(Is(Purchased));
    _imageGreyscale->SetEnabled(Is(Locked) || Is(Purchased));
    _blueOverlay->SetActive(Is(Locked));
}

void UpgradeCard::ToggleBackground(UpgradeCardState state, bool affordable) {
    const bool canBuy = state == InProgress && affordable;
    const auto& plain = state == Purchased ? _purchasedBackgroundSprite : _defaultBackgroundSprite;
    _affordableParticles->SetActive(canBuy);
    _cardBackground->SetSprite(canBuy ? _affordableBackgroundSprite : plain);
}

// Unsubscribes first, so that repeated calls from UpdateCardState and OnEnable leave a single
// subscription. Coins are read at once, as the signal reports later changes alone.
void UpgradeCard::FollowCoins() {
    StopFollowingCoins();
    const auto progression = Services::Get<IProgressionService>();
    progression->StatsChanged.Add(this, &UpgradeCard::OnCoinsUpdate);
    UpdateUpgradeProgress(Require(progression->Get()).Value(StatsType::Coins));
}

void UpgradeCard::StopFollowingCoins() {
    // The card may be disabled when the progression service is no longer registered.
    if (Services::Has<IProgressionService>()) {
        Services::Get<IProgressionService>()->StatsChanged.RemoveAll(this);
    }
}

void UpgradeCard::OnCoinsUpdate(StatsChangeInfo info) {
    if (info.Type == StatsType::Coins && Is(InProgress)) {
        UpdateUpgradeProgress(info.Value);
    }
}

// The target value is stored before the slider moves, so IsAffordable judges a tap by the new
// amount at once, while the background follows half a second later. With 30 coins and a cost of
// 120 it is 0.25.
void UpgradeCard::UpdateUpgradeProgress(int coins) {
    const float share = InverseLerp(0, static_cast<float>(Ctx->UpgradeCost), static_cast<float>(coins));
    // Set to exactly 1 once the coins suffice, which also covers a cost of 0, where the range has
    // no length.
    _newProgressBarValue = coins >= Ctx->UpgradeCost ? 1 : share;
    _progressBarSequence.CompleteAndKill();
    _progressBarSequence = Sequence(this)
                               .Append(Tween::SliderValue(_upgradeProgressBar, _newProgressBarValue, PROGRESS_SECONDS))
                               .OnComplete([this] { OnProgressShown(); });
}

void UpgradeCard::OnProgressShown() {
    // An empty bar hides its handle.
    _upgradeProgressBar->HandleRect()->SetActive(_newProgressBarValue > 0);
    ToggleBackground(Ctx->CardState, IsAffordable());
    _imageGreyscale->SetEnabled(Is(Locked));
    _blueOverlay->SetActive(Is(Locked));
}

Task<> UpgradeCard::OnUpgradeButtonClicked() {
    PlayPress();
    if (Is(Locked)) {
        ShowTooltip("Landmark locked!", "Visit other landmarks before heading here!");
    } else if (Is(InProgress) && !IsAffordable()) {
        ShowTooltip("Not enough coins!", "Play some more and earn coins to visit more landmarks!");
    } else if (Is(InProgress)) {
        Events::ToggleInputLock.Raise(true);
        // Keeps a second tap from starting another purchase while this one plays.
        _upgradeButton->SetInteractable(false);
        // A change of coins from here on must not move the bar under the purchase animation.
        StopFollowingCoins();
        // Resumes on a kill too, so that the lock is always handed on.
        co_await PlayPurchase();
        if (Settings().GetInt(Constants::Cheats::INFINITE_UPGRADES) == 1) {
            _costContainer->SetActive(false);
        }
        // Calls a copy, because the handler may lead to OnDestroy, which clears the original.
        if (const auto onClicked = Ctx->OnUpgradeClicked) {
            onClicked(Ctx);
        }
    }
}

// Points at the middle of the card's top edge, 10 local units above it. The gap grows with the
// card: 13 at scale 1.3.
void UpgradeCard::ShowTooltip(std::string title, std::string description) const {
    const Node& card = _card->GetNode();
    const Rect& area = _card->LocalRect();
    const Vec3 anchor = card.TransformPoint({area.Center().x, area.Max().y + TOOLTIP_GAP, 0});
    Services::Get<ITooltipService>()->Show({.Title = std::move(title),
                                            .Description = std::move(description),
                                            .Position = Vec3(UiSpace::WorldToScreen(card, anchor), 0)});
}

void UpgradeCard::PlayPress() {
    _buttonPressSequence.CompleteAndKill();
    _buttonPressSequence =
        Sequence(this)
            .AppendCallback([this] { _card->GetNode().SetLocalScale(CardScale()); })
            .Append(Tween::PunchScale(_card, PRESS_PUNCH, PRESS_SECONDS, {.Vibrato = 0, .Elasticity = 0}));
}

// Fireflies and beam grow together for 0.3 seconds, the longest of the joined tweens; then the
// card turns to bought, holds for 0.1 and the effects shrink for 0.15, about 0.55 seconds in all.
// The returned tween is what the click handler waits for.
Tween UpgradeCard::PlayPurchase() {
    _purchaseSequence.CompleteAndKill();
    _purchaseSequence = Sequence(this)
                            .Append(Tween::Fade(_purchaseFireflies, 1, 0.1f).From(0.0f))
                            .Join(Tween::Scale(_purchaseFireflies, FIREFLIES_SCALE, 0.15f).From(0.0f))
                            .Join(Tween::LocalMoveY(_purchaseFireflies, FIREFLIES_HEIGHT, 0.2f).From(0.0f))
                            .Join(Tween::Scale(_purchaseBeam, BEAM_SCALE, 0.3f).From(0.0f))
                            .Join(Tween::Fade(_purchaseBeam, 1, 0.15f).From(0.0f))
                            .AppendCallback([this] { ShowAsBought(); })
                            .AppendInterval(0.1f)
                            .Append(Tween::Scale(_purchaseBeam, 0.0f, 0.15f))
                            .Join(Tween::Fade(_purchaseBeam, 0, 0.15f))
                            .Join(Tween::Scale(_purchaseFireflies, 0.0f, 0.15f))
                            .Join(Tween::LocalMoveY(_purchaseFireflies, 0, 0.1f))
                            .AppendCallback([this] {
                                Events::HideUI.Raise();
                                // The state is passed by hand, since the context still says
                                // InProgress at this point.
                                ToggleBackground(Purchased, false);
                            });
    return _purchaseSequence;
}

// Changes the look alone; the context's state changes through UpdateState.
void UpgradeCard::ShowAsBought() {
    _upgradeProgressBar->SetActive(false);
    _costContainer->SetActive(false);
    _purchasedCheckMark->SetActive(true);
}

} // namespace kelmora
