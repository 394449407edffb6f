/*
 * Declares the popup that owns the area completion sequence. Its state is the current step and the
 * next area's title, copied from the context; the panels report back through callbacks that
 * capture the popup, and the result handed over on closing says whether this was the last area.
 */
#pragma once

#include "ui/popups/popup.hpp"
#include "world/area_completion/area_completed_popup_context.hpp"
#include "world/area_completion/impl/area_completed_panels.hpp"
#include "world/area_completion/impl/area_completed_reward_panel.hpp"

namespace kelmora {

/// Plays its panels, which are its children, one after another, and then closes by itself.
class AreaCompletedPopup final : public Popup<AreaCompletedPopupContext> {
public:
    // The order is the playing order, since the popup advances by adding one to the value. Insert
    // a step where it should play, and list it in the description below too.
    enum class SequenceStep { None, ShowAreaComplete, PanAreaAndCelebrate, ShowPassport, ShowAirplane, ShowNewArea };
    BOOST_DESCRIBE_NESTED_ENUM(SequenceStep, None, ShowAreaComplete, PanAreaAndCelebrate, ShowPassport, ShowAirplane,
                               ShowNewArea)

private:
    void OnContextSet(std::shared_ptr<AreaCompletedPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override { return {}; }
    // Deliberately empty: the sequence closes the popup at its end, not the player.
    void OnCloseButtonClicked() override {}

    void OnContinueActionRequested();
    void OnStepChange();
    void ShowNewArea();
    void ClosePopup();

    Ref<AreaCompletedRewardPanel> _rewardPanel;
    Ref<AreaCompletedPanAndCelebratePanel> _panAndCelebratePanelPanel;
    Ref<AreaCompletedPassportPanel> _passportPanel;
    Ref<AreaCompletedAirplanePanel> _airplanePanel;
    Ref<AreaCompletedNewAreaPanel> _newAreaIntroductionPanel;

    SequenceStep _sequenceStep = SequenceStep::None;
    std::string _nextAreaTitle;
    KELMORA_COMPONENT(AreaCompletedPopup, _rewardPanel, _panAndCelebratePanelPanel, _passportPanel, _airplanePanel,
                      _newAreaIntroductionPanel)
};

} // namespace kelmora
