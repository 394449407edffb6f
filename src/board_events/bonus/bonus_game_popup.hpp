#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board_events/bonus/floating_bonus.hpp"
#include "frame/time/timers.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// The purse game: the player opens up to three of nine purses, and keeps the last.
class BonusGamePopup final : public Popup<BonusGamePopupContext> {
    static constexpr int MAXIMUM_BONUS = 9000;
    static constexpr int MAXIMUM_ATTEMPTS = 3;
    /// In milliseconds.
    static constexpr int INSTRUCTION_DELAY = 2000;

    void OnContextSet(std::shared_ptr<BonusGamePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    void OnBonusSelected(Ref<FloatingBonus> purse);
    void OnClaimButtonClicked();
    void OnClaimPlayed();
    void OnContinue();
    void ShowAttemptsLeft();
    void ShowInstructionWithDelay();
    void StopWaitingForTap();

    Ref<Button> _claimButton;
    /// Covers the popup, and so is enabled only while the closing tap is awaited.
    Ref<TapController> _tapController;
    /// At most nine.
    std::vector<Ref<FloatingBonus>> _items;
    Ref<FancyTextController> _attemptsText;
    Ref<FancyTextController> _titleText;
    Ref<FancyTextController> _subtitleText;
    Ref<FancyTextController> _instructionText;
    Ref<Node> _confetti;

    int _attempts = 0;
    std::unique_ptr<DelayedFunctionCaller> _caller;
    Ref<FloatingBonus> _lastSelectedItem;
    bool _rewardClaimed = false;
    std::vector<int> _rewardOptions;
    KELMORA_COMPONENT(BonusGamePopup, _claimButton, _tapController, _items, _attemptsText, _titleText, _subtitleText,
                      _instructionText, _confetti)
};

} // namespace kelmora
