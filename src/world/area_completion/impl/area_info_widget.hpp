#pragma once

#include "board/landmarks/area_celebration_helper.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/preload.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

class AreaCompletedRewardPanel;
class Button;
class RawImage;
class RewardBundle;
struct Area;

/// Notices that an area's last landmark stands, and leads the player to the next: reward and celebration, flight,
/// welcome, new tiles. The welcome and the new tiles are kept pending in the settings from the move on until the player
/// has seen them to their end, and a board load shows again what a quit cut short. It is also what releases input and
/// camera after every other purchase and every board load, so its node must be active before the board first loads.
/// Its template is `areas/info_widget`.
class AreaInfoWidget final : public Component {
private:
    void OnCreate() override;

    void OnUpgradeAnimationFinished();
    void CompleteArea(int areaId);
    std::shared_ptr<RewardBundle> ClaimRewards();
    void ShowPanels();
    void HidePanels();
    void KeepHudAway();
    void EndCelebration();

    void OnContinue();
    void WorldMapTravel();
    void ContinueToNextArea();
    Task<> LoadNextArea();
    /// As the flight to the area starts: its pictures, which are large, are decoded and uploaded meanwhile, so that
    /// the welcome's first frame does not.
    void ReadyWelcomeToArea(int areaId);
    void ShowWelcomeToArea();
    void ShowTileSwapIfNeeded(const Area& area);
    /// Shows again what a quit cut short of the arrival in this area. False when nothing was.
    bool ResumeArrival(int areaId);
    void EndArrival(int areaId);

    Ref<RawImage> _background;
    Ref<Node> _completedContainer;
    Ref<Button> _continueButton;
    Ref<AreaCompletedRewardPanel> _rewardPanel;

    AreaCelebrationHelper _celebrationHelper;
    bool _hasSetNextArea = false;
    /// From the move to the next area to the end of its new tiles; a board load meanwhile has nothing to resume.
    bool _isArriving = false;
    /// The welcome's name and background, held from the flight until it closes.
    Task<Readied> _welcomeReadying;
    KELMORA_COMPONENT(AreaInfoWidget, _background, _completedContainer, _continueButton, _rewardPanel)
};

} // namespace kelmora
