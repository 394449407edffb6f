#pragma once

#include "engine/tween/sequence.hpp"
#include "player/rewards/components/reward_container.hpp"
#include "ui/popups/popup.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"

namespace kelmora {

/// Presents the player's final place in the weekly race, and its prize. Once that has played, a press anywhere closes
/// it. It pays nothing. Author it inactive, as it plays on activation.
class GlobetrotterFinishedPopup final : public Popup<GlobetrotterFinishedPopupContext> {
private:
    void OnLoaded() override;
    void OnEnable() override { PresentPlace(); }
    void OnDisable() override { Tween::KillOwnedBy(this); }
    void Update() override;
    void OnContextSet(std::shared_ptr<GlobetrotterFinishedPopupContext> context) override;
    void OnShow() override {}
    Task<> OnHide() override { return {}; }
    void OnCloseButtonClicked() override {}

    void ResetPresentation();
    void PresentPlace();
    void PresentOutcome();
    void AllowContinue();

    Ref<Node> _amazingImage;
    Ref<Node> _avatarContainer;
    Ref<RewardContainer> _rewardsContainer;
    Ref<Node> _sadText;
    Ref<Text> _continueText;
    /// One for each place of the podium, then one for all others.
    std::vector<Ref<ScoreRow>> _scoreRows;

    Vec3 _avatarStartPosition{0};
    std::string _winPrompt;
    bool _canContinue = false;
    bool _isWin = false;
    KELMORA_COMPONENT(GlobetrotterFinishedPopup, _amazingImage, _avatarContainer, _rewardsContainer, _sadText,
                      _continueText, _scoreRows)
};

} // namespace kelmora
