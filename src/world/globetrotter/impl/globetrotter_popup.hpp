#pragma once

#include "engine/tween/tween.hpp"
#include "frame/countdown/countdown.hpp"
#include "player/rewards/components/reward_container.hpp"
#include "ui/popups/popup.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"

namespace kelmora {

/// The running weekly race: an introduction for a player who has not joined yet, then the leaderboard with its prizes.
class GlobetrotterPopup final : public Popup<GlobetrotterPopupContext> {
public:
    // For trying it out with a sample race; they pass the manager by.
    void ShowIntroView() { ShowGlobetrotterPopup(false); }
    void ShowLeaderboardView() { ShowGlobetrotterPopup(true); }
    void ClosePopup() { HideSilently(); }

private:
    void OnEnable() override;
    void OnDisable() override { _popupEnterSequence.Rewind(); }
    void OnContextSet(std::shared_ptr<GlobetrotterPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override { Close(nullptr); }

    void ShowGlobetrotterPopup(bool isStarted);
    void ClearLeaderboard();
    void BuildLeaderboard(const LeaderBoardData& data);
    Ref<ScoreRow> TakeRow(int index);
    void ShowRewards(const std::vector<RewardsList>& rewards);
    void ShowPage(bool isLeaderboard);
    void ScrollToRow(int index);

    Ref<ScrollView> _leaderboardScroll;
    Ref<Node> _leaderboardRowsParent;
    Ref<Button> _continueButton;
    /// By place, like the podium's rows.
    std::vector<Ref<RewardContainer>> _rewardsContainer;
    Ref<Countdown> _countdown;
    Ref<Node> _container;
    Ref<Node> _globe;
    Ref<Node> _introView;
    Ref<Node> _leaderboardView;
    std::shared_ptr<Template> scoreRowTemplate;
    std::vector<Ref<ScoreRow>> podiumRows;
    Color _rowSelfTextColor = DEFAULT_TEXT_COLOR;
    Color _rowTextColor = DEFAULT_TEXT_COLOR;
    Color _rowSelfBackgroundColor = DEFAULT_BACKGROUND_COLOR;
    Color _rowBackgroundColor = DEFAULT_BACKGROUND_COLOR;

    static constexpr Color DEFAULT_TEXT_COLOR{124 / 255.0f, 114 / 255.0f, 214 / 255.0f, 1};
    static constexpr Color DEFAULT_BACKGROUND_COLOR{221 / 255.0f, 217 / 255.0f, 1, 1};

    /// The player's row, or -1.
    int _currentIndex = -1;
    /// Those below the podium.
    std::vector<Ref<ScoreRow>> _leaderboardRows;
    Tween _popupEnterSequence;
    KELMORA_COMPONENT(GlobetrotterPopup, _leaderboardScroll, _leaderboardRowsParent, _continueButton, _rewardsContainer,
                      _countdown, _container, _globe, _introView, _leaderboardView, scoreRowTemplate, podiumRows,
                      _rowSelfTextColor, _rowTextColor, _rowSelfBackgroundColor, _rowBackgroundColor)
};

} // namespace kelmora
