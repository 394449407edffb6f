/*
 * Fills the leaderboard from the race's members and shows either the introduction or the
 * leaderboard page. Setting the context sorts the members, fills the podium's fixed rows, creates
 * rows for the others and notes the player's index. Showing the popup then starts the countdown,
 * picks the page and scrolls by that index, so the context has to be set first. Hiding destroys
 * the created rows but only switches off the podium's, which are used again.
 */
#include "world/globetrotter/impl/globetrotter_popup.hpp"

#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "frame/logging/logger.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

namespace {

// There must be at least this many podium rows, as TakeRow fetches them with `at`, which throws
// beyond the end.
constexpr int PODIUM_SIZE = 3;
/// The list shows so many rows on either side of the one in its middle.
constexpr int ROWS_AROUND_MIDDLE = 2;
constexpr size_t REWARDS_IN_A_ROW = 3;

constexpr float CONTAINER_START_SCALE = 0.5f;
constexpr float CONTAINER_SECONDS = 0.25f;
constexpr float GLOBE_DELAY = 0.1f;
constexpr float GLOBE_SECONDS = 0.33f;
constexpr float SCROLL_DELAY = 0.15f;
constexpr float SCROLL_SECONDS = 0.5f;

// Takes the members by value, so the event keeps its own order. Ties stay in the order in which
// they came. An empty optional is less than any value, so a member without points ranks below one
// with 0, though both show 0.
LeaderBoardData Standings(std::vector<IxCoExplorerEventMember> members) {
    std::ranges::stable_sort(members, std::greater(), &IxCoExplorerEventMember::TravelPoints);
    LeaderBoardData data{.ResultType = EventResultType::GlobetrotterEvent};
    for (const IxCoExplorerEventMember& member : members) {
        data.Scores.push_back(ToPlayerScore(member));
    }
    return data;
}

std::shared_ptr<GlobetrotterPopupContext> SampleContext(bool isStarted) {
    const auto race = std::make_shared<IxCoExplorerEvent>();
    race->StartTime = UnixTime::Seconds() - UnixTime::DaysInSeconds(1);
    race->EndTime = UnixTime::Seconds() + UnixTime::DaysInSeconds(2);
    race->IsStartedByUser = isStarted;
    const std::vector rewards{
        RewardBundle::Create({.Coins = 30000, .Tickets = 30, .TopUpTickets = true}),
        RewardBundle::Create({.Coins = 20000, .Tickets = 10}),
        RewardBundle::Create({.Coins = 10000}),
    };
    return std::make_shared<GlobetrotterPopupContext>(race, rewards);
}

} // namespace

void GlobetrotterPopup::OnEnable() {
    // KeepAlive holds on to the finished sequence so that OnDisable can rewind it; the previous
    // one therefore has to be killed before it is replaced.
    _popupEnterSequence.Kill();
    _popupEnterSequence =
        Sequence(this)
            .Append(Tween::Scale(_container, 1.0f, CONTAINER_SECONDS).From(CONTAINER_START_SCALE).Eased(Ease::OutBack))
            .Insert(GLOBE_DELAY, Tween::Scale(_globe, 1.0f, GLOBE_SECONDS).From(0.0f).Eased(Ease::OutBack))
            .KeepAlive();
}

void GlobetrotterPopup::OnContextSet(std::shared_ptr<GlobetrotterPopupContext> context) {
    // Comes before the check for members, so that a race without any leaves no rows of an earlier
    // race and no index to scroll to.
    ClearLeaderboard();
    const auto& members = Require(context->GlobetrotterEvent).Progress;
    if (members.empty()) {
        Logger().Warning("Leaderboard data is null");
        return;
    }
    BuildLeaderboard(Standings(members));
    ShowRewards(context->Rewards);
}

void GlobetrotterPopup::OnShow() {
    const IxCoExplorerEvent& race = *Ctx->GlobetrotterEvent;
    _countdown->SetContext(std::make_shared<CountdownContext>(race.EndTime.value_or(0)));
    _continueButton->Clicked.Add(this, [this] { ShowPage(true); });
    ShowPage(race.IsStartedByUser);
}

Task<> GlobetrotterPopup::OnHide() {
    // OnShow adds the listener at each showing; without this they would pile up on the button.
    _continueButton->Clicked.Clear();
    ClearLeaderboard();
    // Switching this page off empties its reward containers, so that must not wait until they are filled again.
    _leaderboardView->SetActive(false);
    return {};
}

void GlobetrotterPopup::ShowGlobetrotterPopup(bool isStarted) {
    TestShowPopup(SampleContext(isStarted));
}

void GlobetrotterPopup::ClearLeaderboard() {
    // The exchange empties the member before the loop, so the list does not keep references to
    // destroyed rows.
    for (const Ref<ScoreRow>& row : std::exchange(_leaderboardRows, {})) {
        row->SetActive(false);
        row->GetNode().Destroy();
    }
    for (const Ref<ScoreRow>& row : podiumRows) {
        row->SetActive(false);
    }
    _currentIndex = -1;
}

void GlobetrotterPopup::BuildLeaderboard(const LeaderBoardData& data) {
    for (int index = 0; index < std::ssize(data.Scores); ++index) {
        const PlayerScore& score = data.Scores[index];
        const Ref<ScoreRow> row = TakeRow(index);
        row->SetContext(std::make_shared<ScoreRowContext>(&score, data.ResultType, index + 1));
        if (score.IsCurrentPlayer) {
            row->UpdateTheme(_rowSelfTextColor, _rowSelfTextColor, _rowSelfBackgroundColor, {});
            // Keeps the first match, should more than one row be marked as the player's.
            _currentIndex = _currentIndex < 0 ? index : _currentIndex;
        }
    }
}

Ref<ScoreRow> GlobetrotterPopup::TakeRow(int index) {
    if (index >= PODIUM_SIZE) {
        return _leaderboardRows.emplace_back(scoreRowTemplate->Instantiate<ScoreRow>(_leaderboardRowsParent));
    }
    const Ref<ScoreRow> row = podiumRows.at(index);
    // A podium row may still wear the player's colours from an earlier showing, so the plain ones
    // are put back. Rows below the podium are fresh from the template and need no such reset.
    row->UpdateTheme(_rowTextColor, _rowTextColor, _rowBackgroundColor, {});
    row->SetActive(true);
    return row;
}

void GlobetrotterPopup::ShowRewards(const std::vector<RewardsList>& rewards) {
    for (size_t place = 0; place < _rewardsContainer.size(); ++place) {
        const Ref<RewardContainer>& container = _rewardsContainer[place];
        // With three containers and two prizes, the third container is switched off.
        container->SetActive(place < rewards.size());
        if (place < rewards.size()) {
            const Axis flow = rewards[place].size() == REWARDS_IN_A_ROW ? Axis::Horizontal : Axis::Vertical;
            const auto context = std::make_shared<RewardContainerContext>(rewards[place], flow);
            container->SetContext(context);
            context->RequestAppearance.Raise(false);
        }
    }
}

void GlobetrotterPopup::ShowPage(bool isLeaderboard) {
    _introView->SetActive(!isLeaderboard);
    _leaderboardView->SetActive(isLeaderboard);
    if (isLeaderboard) {
        // Drops the scroll position of an earlier showing. It also stays the final position when
        // the player is on the podium or has no row, as ScrollToRow then does nothing.
        _leaderboardScroll->SetNormalizedPosition(1);
        ScrollToRow(_currentIndex);
    }
}

void GlobetrotterPopup::ScrollToRow(int index) {
    const int lastRow = static_cast<int>(_leaderboardRows.size()) - 1;
    // Keeps two rows on either side of the middle one. With 12 rows below the podium, index 9
    // gives row 6, index 4 is raised from 1 to 2, and index 14 is lowered from 11 to 9. Below five
    // rows the lower bound exceeds the upper one, which std::clamp does not allow; here the upper
    // bound wins, and two rows give -1, so nothing scrolls.
    const int middleRow = std::min(std::max(index - PODIUM_SIZE, ROWS_AROUND_MIDDLE), lastRow - ROWS_AROUND_MIDDLE);
    if (index < PODIUM_SIZE || middleRow < 0) {
        return;
    }
    // The rows and the page may have been switched on only just now, so the layout has to run
    // before their positions are read.
    Layout::Flush();
    const float viewportY = _leaderboardScroll->Viewport().GetNode().LocalPosition().y;
    const float rowY = _leaderboardRows[middleRow]->GetNode().LocalPosition().y;
    // Shifts the content by the row's offset: with the viewport at 0 and the row at -600, the
    // content moves to 600.
    Tween::LocalMove(&_leaderboardScroll->Content(), {0, -(viewportY + rowY), 0}, SCROLL_SECONDS)
        .Eased(Ease::OutBack)
        .Delayed(SCROLL_DELAY);
}

} // namespace kelmora
