#pragma once

#include "board/view/board_view_context.hpp"
#include "engine/tween/tween.hpp"
#include "frame/views/view.hpp"
#include "player/store/store_service.hpp"

namespace kelmora {

class BoardHudController;
class Camera;
class DailyMissionWidget;
struct DailyMissionWidgetContext;
class HomeBottomBar;
class IXButton;
struct MissionData;
class PlayerInfoWidget;
class StoreEntryPoint;
struct StoreEntryPointContext;
class TicketController;
class UpgradeHudController;
class WalletWidget;

/// The game's main screen. While it is shown it holds the current area's board, turns presses of the roll button into
/// rolls, and switches between the board HUD and the exploration HUD.
class BoardView final : public View<BoardViewContext> {
public:
    /// For trying things out: gives the player the experience of the next level.
    static void TriggerLevelUp();

private:
    void OnContextSet(std::shared_ptr<BoardViewContext> context) override;
    void OnShow() override { LoadAndWire(); }
    void OnHide() override;

    Task<> LoadAndWire();
    void SetupHudEventListeners();
    void CleanupHudEventListeners();
    void SetupRewardService();
    void TriggerOnStartup();
    void Cleanup();

    void OnIxButtonClicked(bool freeRoll);
    void PerformRoll(bool freeRoll);
    void OnInputLock(bool locked) { OnInteractableChangeRequest(!locked); }

    void OnShowBoardHud();
    void OnShowExplorationHud();
    void OnSwitchToBoardHud();
    void OnUpgradesHudHidden();
    void OnBoardLoaded();

    void OnExplorationRequested();
    void RefreshExplorationBar();
    void OnUpgradeAffordableChanged(int affordableAmount);
    /// Not under a popup; also while its bar slides out.
    bool IsExploreButtonShown() const;
    /// Not when the hint is no longer wanted or its button is away; a later count may show it then.
    void ShowExplorationTooltip();

    /// Without a mission, for the current one.
    void RefreshDailyMissionWidget(std::shared_ptr<MissionData> mission);
    void OnDailyMissionWidgetPressed();

    void SetTopBarStoreEntryPointContext(StoreEntryPointContext context);
    void OnStoreButtonClicked(StoreEntryPointType type);

    Ref<BoardHudController> _boardHud;
    Ref<UpgradeHudController> _upgradesHud;
    Ref<HomeBottomBar> _bottomBar;
    Ref<Camera> _camera;
    Ref<DailyMissionWidget> _dailyMissionWidget;
    Ref<IXButton> _ixButton;
    Ref<WalletWidget> _walletWidget;
    Ref<PlayerInfoWidget> _playerInfoWidget;
    std::vector<Ref<StoreEntryPoint>> _storeEntryPoints;
    Ref<Node> _playerPawn;
    Ref<TicketController> _ticketController;
    std::shared_ptr<DailyMissionWidgetContext> _dailyMissionWidgetContext;
    /// The wait before the exploration hint.
    Tween _explorationHint;
    KELMORA_COMPONENT(BoardView, _boardHud, _upgradesHud, _bottomBar, _camera, _dailyMissionWidget, _ixButton,
                      _walletWidget, _playerInfoWidget, _storeEntryPoints, _playerPawn, _ticketController)
};

} // namespace kelmora
