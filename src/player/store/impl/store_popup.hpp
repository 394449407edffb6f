#pragma once

#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "player/progression/stats_type.hpp"
#include "player/store/store_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class HudController;
class PlayerInfoWidget;
class StoreBundle;
class TicketProgressBar;
class WalletWidget;

/// The store's shelves, between a wallet and a ticket bar of its own. One purchase runs at a time; the store service
/// pays it, and this popup tells how it went.
class StorePopup final : public Popup<StorePopupContext> {
    void OnContextSet(std::shared_ptr<StorePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    void Subscribe();
    void Unsubscribe();
    void CreateBundles();
    void DestroyBundles();

    void FollowTickets();
    void UpdateTickets(StatsChangeInfo info);
    void ShowTickets(int tickets, int maxTickets);
    void RewardAnimationStarted(RewardType type);
    void RewardAnimationFinished(RewardType type);

    void OnClicked(const std::string& id);
    void OnPurchaseComplete(bool success, const std::string& id, const std::shared_ptr<RewardBundle>& bundle);
    void TryAgain(const std::string& id);

    Ref<RectTransform> panel;
    Ref<TicketProgressBar> _ticketProgressBar;
    Ref<RectTransform> _ticketTarget;
    Ref<Node> _bundlesContainer;
    std::shared_ptr<Template> _storeBundleTemplate;
    Ref<HudController> _gameHUD;
    Ref<WalletWidget> _walletWidget;
    Ref<PlayerInfoWidget> _playerInfoWidget;

    std::vector<Ref<StoreBundle>> _bundles;
    Signal<std::string> _tryAgainClicked;
    Tween _hideSequence;
    /// The one whose purchase is running.
    Ref<StoreBundle> _activeBundle;
    KELMORA_COMPONENT(StorePopup, panel, _ticketProgressBar, _ticketTarget, _bundlesContainer, _storeBundleTemplate,
                      _gameHUD, _walletWidget, _playerInfoWidget)
};

} // namespace kelmora
