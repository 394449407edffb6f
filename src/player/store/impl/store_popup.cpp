/*
 * Runs the store's popup: it builds a bundle per product, passes a press to the store service and
 * shows a message with the outcome. A press travels from the bundle's `Clicked` to `OnClicked` and
 * `Purchase`, and the answer returns through `PurchaseComplete`. `_activeBundle` marks the
 * purchase in progress between the two. The ticket bar follows the player's stats, except while a
 * ticket reward is being animated.
 */
#include "player/store/impl/store_popup.hpp"

#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/store/impl/store_bundle.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/controls/hud_controller.hpp"
#include "ui/controls/loading_spinner_button.hpp"
#include "ui/controls/ticket_progress_bar.hpp"
#include "ui/widgets/player_info_widget.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

namespace {

constexpr double HUD_DELAY = 0.5;
constexpr float HIDE_SECONDS = 0.3f;

void HideMessage() {
    Services::Get<IPopupManager>()->Hide(PopupType::GeneralInfo, nullptr);
}

} // namespace

void StorePopup::OnContextSet(std::shared_ptr<StorePopupContext> context) {
    _walletWidget->Initialise();
    _playerInfoWidget->Initialise();
    Subscribe();
    // Sorts the context's own list, so it has to run before the bundles are built from it.
    // Products with equal `SortOrder` keep their order.
    std::ranges::stable_sort(context->Products, {}, &StoreProduct::SortOrder);
    CreateBundles();
}

void StorePopup::OnShow() {
    // Undoes the shrinking to zero with which the last close ended.
    panel->GetNode().SetLocalScale(1);
    WhileEnabled(CallAfter(HUD_DELAY, [this] { _gameHUD->Show(); }));
}

Task<> StorePopup::OnHide() {
    // Listeners go before the bundles, so that no late answer reaches a closed store. A purchase
    // in progress is not cancelled here.
    Unsubscribe();
    DestroyBundles();
    _hideSequence.Kill();
    co_return;
}

void StorePopup::OnCloseButtonClicked() {
    // A second press must not start the closing again.
    ClearCloseButtonListeners();
    _hideSequence = Tween::Scale(panel, 0.0f, HIDE_SECONDS).Eased(Ease::InBack);
    _gameHUD->Hide([this, showing = Showing()] {
        // The HUD calls back later. By then the popup may be closed or shown anew, and an old
        // callback must not close the new showing.
        if (Ctx && showing == Showing()) {
            Close(nullptr);
        }
    });
}

void StorePopup::Subscribe() {
    // Makes a repeated call harmless: each listener ends up added once.
    Unsubscribe();
    const auto rewards = Services::Get<IRewardService>();
    rewards->SingleTicketReachedTarget.Add(this, &StorePopup::ShowTickets);
    rewards->OnRewardAnimationStarted.Add(this, &StorePopup::RewardAnimationStarted);
    rewards->OnRewardAnimationEnded.Add(this, &StorePopup::RewardAnimationFinished);
    Services::Get<IStoreService>()->PurchaseComplete.Add(this, &StorePopup::OnPurchaseComplete);
    FollowTickets();
}

void StorePopup::Unsubscribe() {
    const auto rewards = Services::Get<IRewardService>();
    rewards->SingleTicketReachedTarget.RemoveAll(this);
    rewards->OnRewardAnimationStarted.RemoveAll(this);
    rewards->OnRewardAnimationEnded.RemoveAll(this);
    Services::Get<IStoreService>()->PurchaseComplete.RemoveAll(this);
    Services::Get<IProgressionService>()->StatsChanged.RemoveAll(this);
}

void StorePopup::CreateBundles() {
    DestroyBundles();
    for (const StoreProduct& product : Ctx->Products) {
        const auto context = std::make_shared<StoreBundleContext>(product);
        // Connected before the bundle gets its context, so no press can go unheard.
        context->Clicked.Add(this, &StorePopup::OnClicked);
        const auto bundle = _bundles.emplace_back(_storeBundleTemplate->Instantiate<StoreBundle>(_bundlesContainer));
        bundle->SetContext(context);
        _tryAgainClicked.Add(bundle.Get(), &StoreBundle::TryAgainClicked);
    }
}

void StorePopup::DestroyBundles() {
    // The signal holds listeners on the bundles, so it is emptied before they are destroyed.
    _tryAgainClicked.Clear();
    _activeBundle = nullptr;
    _bundles.clear();
    _bundlesContainer->DestroyChildren();
}

void StorePopup::FollowTickets() {
    const auto progression = Services::Get<IProgressionService>();
    progression->StatsChanged.RemoveAll(this);
    progression->StatsChanged.Add(this, &StorePopup::UpdateTickets);
    // Shows the current value at once, since changes made during an animation were not followed.
    ShowTickets(Require(progression->Get()).Value(StatsType::Tickets), Ctx->MaxTickets);
}

void StorePopup::UpdateTickets(StatsChangeInfo info) {
    if (info.Type == StatsType::Tickets) {
        ShowTickets(info.Value, Ctx->MaxTickets);
    }
}

void StorePopup::ShowTickets(int tickets, int maxTickets) {
    _ticketProgressBar->UpdateTickets(tickets, maxTickets);
}

void StorePopup::RewardAnimationStarted(RewardType type) {
    if (type == RewardType::Tickets) {
        // `StatsChanged` could show the final total before the tickets land. Until the animation
        // ends, `SingleTicketReachedTarget` moves the bar.
        Services::Get<IProgressionService>()->StatsChanged.RemoveAll(this);
    }
}

void StorePopup::RewardAnimationFinished(RewardType type) {
    if (type == RewardType::Tickets) {
        FollowTickets();
    }
}

void StorePopup::OnClicked(const std::string& id) {
    // For an unknown id the index equals the size, and `at` throws.
    const Ref<StoreBundle> bundle = _bundles.at(std::ranges::find(_bundles, id, &StoreBundle::Id) - _bundles.begin());
    if (_activeBundle) {
        // Every pressed button already spins. A different bundle is refused, so its spinner stops;
        // the active one keeps spinning until its answer comes.
        if (bundle != _activeBundle) {
            bundle->BuyButton()->StopLoading();
        }
        return;
    }
    Services::Get<IRewardService>()->Setup(_walletWidget->GetCoinTarget(), _ticketTarget,
                                           &bundle->BuyButton()->GetNode(), nullptr);
    // First, since the answer may come inside the call.
    _activeBundle = bundle;
    Services::Get<IStoreService>()->Purchase(id);
}

void StorePopup::OnPurchaseComplete(bool success, const std::string& id, const std::shared_ptr<RewardBundle>&) {
    // Emptied before the message appears, so a retry finds no purchase in progress. It may be null
    // already, as restored purchases are reported here too; the message is shown all the same.
    if (const Ref<StoreBundle> bundle = std::exchange(_activeBundle, nullptr)) {
        bundle->BuyButton()->StopLoading();
    }
    const auto tryAgain = [self = Ref(this), id] { self->TryAgain(id); };
    Manager()->Show(success ? GeneralInfoPopupContext::CreateShopPurchaseSuccessfulPopup(HideMessage)
                            : GeneralInfoPopupContext::CreateShopPurchaseFailedPopup(tryAgain),
                    true);
}

// Runs the retry as a fresh press on the bundle with this id. The id is copied because it belongs
// to the message's callback, which hiding the message may destroy.
void StorePopup::TryAgain(const std::string& id) {
    // The message goes first, so that a purchase which fails at once can show the next. A closed store has no bundles.
    const std::string bundleId = id;
    HideMessage();
    _tryAgainClicked.Raise(bundleId);
}

} // namespace kelmora
