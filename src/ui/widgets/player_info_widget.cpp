#include "ui/widgets/player_info_widget.hpp"

#include "content/assets/asset_services.hpp"
#include "engine/core/strings.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/preload.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/events/events.hpp"
#include "frame/helpers/subscribe_once.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "player/level_up/level_up_popup_context.hpp"
#include "player/profile/user_profile_popup_context.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

constexpr const char* LEVEL_TEXT_FORMAT = "level {0}";
constexpr float FILL_ANIMATION_DURATION = 0.4f;

ServiceRef<IProgressionService> Progression() {
    return Services::Get<IProgressionService>();
}

ServiceRef<IIxUserService> Users() {
    return Services::Get<IIxUserService>();
}

int Stat(StatsType type) {
    return Progression()->Get()->Value(type);
}

} // namespace

void PlayerInfoWidget::Initialise() {
    SubscribeOnce(_button->Clicked, this, &PlayerInfoWidget::OnClick);
    SubscribeOnce(Progression()->StatsChanged, this, &PlayerInfoWidget::OnStatsChanged);
    Users()->RemoveListener(IxUserProfileProperty::Avatar, this, &PlayerInfoWidget::UpdateAvatar);
    Users()->AddListener(IxUserProfileProperty::Avatar, this, &PlayerInfoWidget::UpdateAvatar);
    UpdateLevelVisuals();
    UpdateAvatar(Users()->Get());
    // What an earlier run left unpaid has no landmark to wait for.
    CelebrateNextLevel();
}

void PlayerInfoWidget::OnStatsChanged(StatsChangeInfo info) {
    if (info.Type == StatsType::Level) {
        SubscribeOnce(Events::Board::UpgradeAnimationFinished, this, &PlayerInfoWidget::LevelUp);
    } else if (info.Type == StatsType::Xp) {
        AnimateLevel();
        StoreLevelOf(info.Value);
    }
}

// A fall forgets the rises above the new level, so that climbing again pays them again.
void PlayerInfoWidget::StoreLevelOf(int xp) {
    const int level = Services::Get<PlayerLevelRegistry>()->GetLevel(static_cast<float>(xp));
    const int storedLevel = Stat(StatsType::Level);
    if (level == storedLevel) {
        return;
    }
    const std::shared_ptr<UserProgression> record = Progression()->Get();
    record->PendingLevelUps = std::max(record->PendingLevelUps + level - std::max(storedLevel, 1), 0);
    record->Set(StatsType::Level, level);
    Progression()->Update(record);
    // It shows once the purchase's animation is over, with the avatar that this widget shows, which the popup's own
    // art does not name: a board whose heads-up display was hidden for long has let it go. The popup draws it larger,
    // at a size that it alone knows, so it is readied whole.
    if (record->PendingLevelUps > 0 && Services::Has<IPopupManager>()) {
        std::vector<std::shared_ptr<Texture>> pictures;
        if (const std::shared_ptr<Sprite> avatar = _avatar->GetSprite()) {
            avatar->GetTexture()->NoteComingDensity(0);
            pictures.push_back(avatar->GetTexture());
        }
        Services::Get<IPopupManager>()->Prepare(PopupType::LevelUp, ReadyPictures(std::move(pictures)));
    }
}

void PlayerInfoWidget::LevelUp() {
    Events::Board::UpgradeAnimationFinished.Remove(this, &PlayerInfoWidget::LevelUp);
    CelebrateNextLevel();
    UpdateLevelText();
}

void PlayerInfoWidget::CelebrateNextLevel() {
    const auto popups = Services::Get<IPopupManager>();
    if (Progression()->Get()->PendingLevelUps <= 0 || popups->IsPopupActive(PopupType::LevelUp)) {
        return;
    }
    // The purchase that raised the level may have opened a popup of its own, such as the last city's end.
    if (popups->IsAnyPopupActive()) {
        if (!std::exchange(_isWaitingForPopups, true)) {
            CelebrateOncePopupsAreGone();
        }
        return;
    }
    const std::shared_ptr<UserProgression> record = Progression()->Get();
    const auto& table = Services::Get<PlayerLevelRegistry>()->Table;
    const int last = static_cast<int>(table.size());
    const int level = std::clamp(record->Value(StatsType::Level) - record->PendingLevelUps + 1, 1, last);
    const std::shared_ptr<PlayerLevelInfo> current = table.at(level - 1);
    const std::shared_ptr<PlayerLevelInfo> previous = level > 1 ? table.at(level - 2) : nullptr;
    const auto context = std::make_shared<LevelUpPopupContext>(
        previous, current, RewardBundleExtension::ToRewardsList(current->Rewards), Stat(StatsType::Tickets),
        Stat(StatsType::MaxTickets), current->Rewards->TopUpTickets(), _avatar->GetSprite());
    // A further rise gets its turn a frame later, since a popup still counts as active while it reports its closing.
    context->OnClosed.Add(this, [this] { CallAfter(0, [this] { CelebrateNextLevel(); }); });
    popups->Show(context, true);
    // The payment's update saves the rise as paid with its rewards, in the same file.
    --record->PendingLevelUps;
    Services::Get<IRewardService>()->ProcessReward(current->Rewards, false, false);
}

Task<> PlayerInfoWidget::CelebrateOncePopupsAreGone() {
    co_await Wait::Until(this, [] { return !Services::Get<IPopupManager>()->IsAnyPopupActive(); });
    _isWaitingForPopups = false;
    CelebrateNextLevel();
}

void PlayerInfoWidget::OnClick() {
    if (Services::Get<IInteractionLimiter>()->TryInteract()) {
        const auto context = std::make_shared<UserProfilePopupContext>();
        context->OnClosed.Add(this, &PlayerInfoWidget::OnProfilePopupClosed);
        Services::Get<IPopupManager>()->Show(context, false);
    }
}

void PlayerInfoWidget::OnProfilePopupClosed(std::shared_ptr<UserProfilePopupResult> result) {
    const bool hasNewName = result && !IsBlank(result->NewScreenName);
    const bool hasNewAvatar = result && !IsBlank(result->NewAvatar);
    if (hasNewName) {
        Users()->UpdateProperty(IxUserProfileProperty::ScreenName, result->NewScreenName, false);
    }
    if (hasNewAvatar) {
        Users()->UpdateProperty(IxUserProfileProperty::Avatar, result->NewAvatar, false);
    }
    if (hasNewName || hasNewAvatar) {
        Users()->Sync();
    }
}

// A registered player whose profile file is gone has no profile, and keeps the template's picture.
Task<> PlayerInfoWidget::UpdateAvatar(std::shared_ptr<IxUserProfile> profile) {
    if (!profile) {
        co_return;
    }
    const std::string avatar = profile->Avatar;
    _wantedAvatar = avatar;
    const std::shared_ptr<Sprite> sprite = co_await Services::Get<IAvatarAssetService>()->LoadAvatarAsync(avatar);
    if (!sprite) {
        Logger().Error("Failed to load the avatar {}", avatar);
    } else if (avatar == _wantedAvatar) {
        _avatar->SetSprite(sprite);
    }
}

void PlayerInfoWidget::UpdateLevelVisuals() {
    UpdateLevelText();
    _levelSlider->SetValue(Progression()->GetLevelProgress());
}

void PlayerInfoWidget::UpdateLevelText() {
    _levelText->SetText(fmt::format(LEVEL_TEXT_FORMAT, Stat(StatsType::Level)));
}

void PlayerInfoWidget::AnimateLevel() {
    _fillTween.Kill();
    _fillTween = Tween::SliderValue(_levelSlider, Progression()->GetLevelProgress(), FILL_ANIMATION_DURATION);
    _fillTween.Eased(Ease::InQuad);
}

} // namespace kelmora
