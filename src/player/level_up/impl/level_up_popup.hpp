#pragma once

#include "player/level_up/level_up_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class FancyTextController;
class Image;
class RewardContainer;
class SpecialRewardItem;
class Text;

/// Tells in turn of the new level's title, its rewards and, after a press, the greater ticket maximum.
class LevelUpPopup final : public Popup<LevelUpPopupContext> {
public:
    /// Raised as the player closes it; a listener gets a moment to play its own farewell.
    Signal<> OnDismissed;

private:
    void OnContextSet(std::shared_ptr<LevelUpPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    void ShowLevel(const PlayerLevelInfo& level);
    Task<> PresentLevel();
    void OnNextButtonClicked();
    Task<> PresentCapacity(int newMaxTickets);
    void ShowCloseButton();

    Ref<Node> _levelUp;
    Ref<Node> _nameChange;
    Ref<FancyTextController> _levelText;
    Ref<Text> _oldTitleText;
    Ref<Text> _newTitleText;
    /// Covers the next button, which so seems to close the popup.
    Ref<Node> _fullscreenCloseButton;
    Ref<Button> _nextButton;
    Ref<RewardContainer> _rewardsContainer;
    Ref<SpecialRewardItem> _specialRewardsItem;
    Ref<Image> _avatarImage;
    KELMORA_COMPONENT(LevelUpPopup, _levelUp, _nameChange, _levelText, _oldTitleText, _newTitleText,
                      _fullscreenCloseButton, _nextButton, _rewardsContainer, _specialRewardsItem, _avatarImage)
};

} // namespace kelmora
