/*
 * Turns the coins held and the cost of the next landmark into a share from 0 to 1, and slides a
 * bar towards it. `Refresh` takes the bar's present value as the old share, works out the new one,
 * sets the colours and starts the slide. When the slide ends, `OnBarArrived` compares the two
 * shares and picks a flash or a push. Disabling the button stops the slide, and enabling it starts
 * another if the bar has not reached the new share. The dot is separate and follows the count sent
 * by the upgrade service.
 */
#include "board/hud/upgrade_button.hpp"

#include "board/service/saved_stats.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "player/upgrades/upgrade_service.hpp"

namespace kelmora {

namespace {

constexpr float BAR_SECONDS = 0.5f;
constexpr float BAR_TOLERANCE = 1e-6f;
constexpr float FLASH_IN_SECONDS = 0.1f;
constexpr float FLASH_HOLD_SECONDS = 0.1f;
constexpr float FLASH_OUT_SECONDS = 0.3f;
constexpr float DOT_DELAY = 0.25f;
constexpr float DOT_SECONDS = 0.25f;
constexpr int HIGHEST_DOT_COUNT = 3;
/// Makes "3+" look centred.
constexpr float PLUS_MARGIN = 3;

ServiceRef<IUpgradeService> Upgrades() {
    return Services::Get<IUpgradeService>();
}

// With 300 coins and a cost of 1200 the share is 0.25; with 1500 coins it is clamped to 1. A cost
// of zero gives 0, which avoids dividing by zero.
float ShareAffordable(const Upgrade& landmark) {
    const auto coins = static_cast<float>(SavedStats::Value(StatsType::Coins));
    return landmark.Cost == 0 ? 0 : Clamp01(coins / static_cast<float>(landmark.Cost));
}

} // namespace

void UpgradeButton::Initialize() {
    // Drops earlier subscriptions first, so that a second call does not register each handler
    // twice.
    CleanUp();
    Upgrades()->UpgradeAffordableChanged.Add(this, &UpgradeButton::UpdateNotificationDot);
    Events::Board::UpgradeAnimationFinished.Add(this, &UpgradeButton::Refresh);
    Events::Board::Loaded.Add(this, &UpgradeButton::Refresh);
    Services::Get<IProgressionService>()->StatsChanged.Add(this, &UpgradeButton::OnProgressionChange);
    _glowParticles->SetActive(false);
    Refresh();
}

void UpgradeButton::CleanUp() {
    Upgrades()->UpgradeAffordableChanged.RemoveAll(this);
    Events::Board::UpgradeAnimationFinished.RemoveAll(this);
    Events::Board::Loaded.RemoveAll(this);
    Services::Get<IProgressionService>()->StatsChanged.RemoveAll(this);
}

void UpgradeButton::Refresh() {
    const auto next = Upgrades()->GetNextUpgrade();
    const bool areAllBought = Upgrades()->HasUnlockedAllUpgradesInCurrentArea();
    _upgradeProgressBar->SetActive(!areAllBought);
    if (!next) {
        Logger().Error(areAllBought ? "The area has no landmarks."
                                    : "Next upgrade is null, but there should be one...");
        return;
    }
    // Can be a value from the middle of a slide, when the coins change again before the last slide
    // has ended.
    _prevProgressBarValue = _upgradeProgressBar->Value();
    _newProgressBarValue = ShareAffordable(*next);
    // Reads the new share, so it must come after that is set. The colours thus change at once,
    // ahead of the bar.
    ResetVisualState();
    const auto picture = Upgrades()->GetUpgradeCardSpriteResource(next->Id);
    _upgradeImage->SetSprite(picture ? picture : _upgradeFallbackIcon);
    if (!areAllBought) {
        CreateProgressBarSequence();
    }
}

// The bar stops while the HUD is away, which is when most coins are paid.
void UpgradeButton::OnEnable() {
    if (_upgradeProgressBar->Value() != _newProgressBarValue) {
        CreateProgressBarSequence();
    }
}

void UpgradeButton::OnDisable() {
    _progressBarSequence.Kill();
    _barFilledSequence.Pause();
    // A flash paused halfway would leave the glow partly visible, so the look is reset to match
    // the share.
    ResetVisualState();
}

void UpgradeButton::OnProgressionChange(StatsChangeInfo info) {
    if (info.Type == StatsType::Coins) {
        Refresh();
    }
}

void UpgradeButton::UpdateNotificationDot(int affordableCount) {
    // Read before the dot is switched, so that it pops in only when it appears, and not at each
    // change of the count.
    const bool wasShown = _exploringNotificationDot->ActiveSelf();
    _exploringNotificationDot->SetActive(affordableCount > 0);
    if (affordableCount > 0 && !wasShown) {
        Tween::Scale(_exploringNotificationDot, 1.0f, DOT_SECONDS).From(0.0f).Delayed(DOT_DELAY).Eased(Ease::OutBack);
    }
    // A count of 3 reads "3" without a margin; a count of 4 reads "3+" with a left margin of 3.
    const bool isMany = affordableCount > HIGHEST_DOT_COUNT;
    _notificationDotText->SetText(isMany ? "3+" : std::to_string(affordableCount));
    Insets margin = _notificationDotText->Margin();
    margin.Left = isMany ? PLUS_MARGIN : 0;
    _notificationDotText->SetMargin(margin);
}

void UpgradeButton::ResetVisualState() {
    ShowAffordable(_newProgressBarValue >= 1);
    _explorationGlow->SetAlpha(0);
}

void UpgradeButton::ShowAffordable(bool isAffordable) {
    _buttonBackground->SetSprite(isAffordable ? _greenBackgroundSprite : _blueBackgroundSprite);
    _glowParticles->SetActive(isAffordable);
}

void UpgradeButton::CreateProgressBarSequence() {
    // A slide still under way must go, or two would pull the bar towards different shares.
    _progressBarSequence.Kill();
    _progressBarSequence =
        Tween::SliderValue(_upgradeProgressBar, _newProgressBarValue, BAR_SECONDS).OwnedBy(this).OnComplete([this] {
            OnBarArrived();
        });
}

// A slide from 0.5 to 1 plays the flash, and one from 1 to 0.5 plays it backwards. From 0.25 to
// 0.5 the landmark stays too dear, which gives the big push.
void UpgradeButton::OnBarArrived() {
    if (const auto& handle = _upgradeProgressBar->HandleRect()) {
        handle->SetActive(_newProgressBarValue > 0);
    }
    if (std::abs(_newProgressBarValue - _prevProgressBarValue) < BAR_TOLERANCE) {
        return;
    }
    const bool wasFull = _prevProgressBarValue >= 1;
    const bool isFull = _newProgressBarValue >= 1;
    if (wasFull == isFull) {
        isFull ? PlaySmallPushScale() : PlayBigPushScale();
        return;
    }
    EnsureBarFilledSequence();
    isFull ? _barFilledSequence.Restart() : _barFilledSequence.PlayBackwards();
}

// Built once and kept alive after it ends, so that it can be restarted or reversed. Its callbacks
// read the fields when they run, so new shares need no new sequence.
void UpgradeButton::EnsureBarFilledSequence() {
    if (_barFilledSequence) {
        return;
    }
    _barFilledSequence = Sequence(this)
                             .AppendCallback([this] { ShowAffordable(true); })
                             .Append(Tween::Fade(_explorationGlow, 1, FLASH_IN_SECONDS).From(0.0f))
                             .AppendInterval(FLASH_HOLD_SECONDS)
                             .Append(Tween::Fade(_explorationGlow, 0, FLASH_OUT_SECONDS))
                             .OnRewind([this] { ResetVisualState(); })
                             .KeepAlive()
                             .Pause();
}

void UpgradeButton::PlaySmallPushScale() {
    Punch(0.05f, 0.15f, 3);
}

void UpgradeButton::PlayBigPushScale() {
    Punch(0.15f, 0.3f, 12);
}

void UpgradeButton::Punch(float amount, float seconds, int vibrato) {
    // Ends a running punch first, so that the new one does not start from a scale in the middle of
    // the old one.
    _punch.CompleteAndKill();
    _punch = Tween::PunchScale(_explorationFrame, Vec3(amount), seconds, {.Vibrato = vibrato});
}

} // namespace kelmora
