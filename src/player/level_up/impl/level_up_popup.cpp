/*
 * Plays the level-up as a timed series of steps, each of which switches on the nodes and buttons
 * that the next one needs. Setting the context fills in the old level, and showing starts
 * `PresentLevel`, which ends either with the next button alone, leading to `PresentCapacity`, or
 * with the close button. Closing raises `OnDismissed` and delays the real close if anything
 * listens. The camera stays locked from show to hide.
 */
#include "player/level_up/impl/level_up_popup.hpp"

#include "backend/attribution/apps_flyer_service.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/events/events.hpp"
#include "player/rewards/components/reward_container.hpp"
#include "player/rewards/components/special_reward_item.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

namespace {

// Seconds. The new level comes at 1.75, the rewards at 3.75 and the first button at 5.75.
constexpr double NAME_CHANGE_WAIT_TIME = 1.75;
constexpr double REWARD_WAIT_TIME = 2;
constexpr double SPECIAL_REWARD_WAIT_TIME = 0.2;
constexpr double CONTINUE_WAIT_TIME = 1;
constexpr double DISMISS_WAIT_TIME = 1.5;

} // namespace

void LevelUpPopup::OnContextSet(std::shared_ptr<LevelUpPopupContext> context) {
    Services::Get<IAppsFlyerService>()->SendEvent("area_completed");
    const PlayerLevelInfo& current = Require(context->CurrentLevel);
    // Without a previous level the current one stands in, so the number and both titles simply
    // show no change.
    const PlayerLevelInfo& previous = context->PreviousLevel ? *context->PreviousLevel : current;
    ShowLevel(previous);
    _oldTitleText->SetText(previous.Title);
    _newTitleText->SetText(current.Title);
    if (context->Avatar) {
        _avatarImage->SetSprite(context->Avatar);
    }
}

void LevelUpPopup::OnShow() {
    Events::ToggleCameraLock.Raise(true);
    _fullscreenCloseButton->SetActive(false);
    _nameChange->SetActive(false);
    _specialRewardsItem->SetActive(false);
    _nextButton->SetActive(false);
    // `OnHide` takes this listener off again; otherwise a second showing would handle each press
    // twice.
    _nextButton->Clicked.Add(this, &LevelUpPopup::OnNextButtonClicked);
    _levelUp->SetActive(true);
    _rewardsContainer->SetActive(true);
    WhileEnabled(PresentLevel());
}

Task<> LevelUpPopup::OnHide() {
    Events::ToggleCameraLock.Raise(false);
    _nextButton->Clicked.RemoveAll(this);
    OnDismissed.Clear();
    co_return;
}

void LevelUpPopup::OnCloseButtonClicked() {
    ClearCloseButtonListeners();
    _nextButton->SetActive(false);
    OnDismissed.Raise();
    // `HasHandlers` is read before the `Clear` below, so the wait is 1.5 seconds with a listener
    // and 0 without. The order of these lines matters.
    WhileEnabled(CallAfter(OnDismissed.HasHandlers() ? DISMISS_WAIT_TIME : 0, [this] { Close(nullptr); }));
    OnDismissed.Clear();
}

void LevelUpPopup::ShowLevel(const PlayerLevelInfo& level) {
    _levelText->SetText(fmt::format("Lvl {}", level.Level));
}

Task<> LevelUpPopup::PresentLevel() {
    co_await Wait::Seconds(NAME_CHANGE_WAIT_TIME);
    _nameChange->SetActive(true);
    ShowLevel(*Ctx->CurrentLevel);

    co_await Wait::Seconds(REWARD_WAIT_TIME);
    _nameChange->SetActive(false);
    // The ticket maximum is left out here because `PresentCapacity` shows it in an item of its
    // own.
    const auto rewards = std::make_shared<RewardContainerContext>(
        Ctx->CurrentRewards.AllItemsExcept(RewardType::MaxTicketsUpdated), Axis::Horizontal);
    _rewardsContainer->SetContext(rewards);
    rewards->RequestAppearance.Raise(true);

    co_await Wait::Seconds(REWARD_WAIT_TIME);
    // The next button without the close button over it means that one more step follows;
    // `ShowCloseButton` makes the coming press the last.
    if (Ctx->CurrentRewards.Contains(RewardType::MaxTicketsUpdated)) {
        _nextButton->SetActive(true);
    } else {
        ShowCloseButton();
    }
}

void LevelUpPopup::OnNextButtonClicked() {
    if (const std::optional<Reward> capacity = Ctx->CurrentRewards.Get(RewardType::MaxTicketsUpdated)) {
        WhileEnabled(PresentCapacity(capacity->Amount));
    } else {
        OnCloseButtonClicked();
    }
}

Task<> LevelUpPopup::PresentCapacity(int newMaxTickets) {
    // Hidden before the first wait, so that a second press can't start this step twice.
    _nextButton->SetActive(false);
    _rewardsContainer->SetActive(false);

    co_await Wait::Seconds(SPECIAL_REWARD_WAIT_TIME);
    const auto capacity = std::make_shared<SpecialRewardItemContext>(
        "Ticket Capacity", Ctx->CurrentTickets, Ctx->CurrentMaxTickets, newMaxTickets, Ctx->TopUpTickets);
    _specialRewardsItem->SetContext(capacity);
    // Passes the popup's dismissal on to the item. It also counts as a listener, so closing after
    // this step takes the longer wait.
    OnDismissed.Add(capacity->OnDismissed);
    _specialRewardsItem->SetActive(true);

    co_await Wait::Seconds(CONTINUE_WAIT_TIME);
    ShowCloseButton();
}

void LevelUpPopup::ShowCloseButton() {
    _fullscreenCloseButton->SetActive(true);
    _nextButton->SetActive(true);
}

} // namespace kelmora
