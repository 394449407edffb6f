#include "board/service/impl/widget_service.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "platform/settings/settings_store.hpp"
#include "tests/player/player_test.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"
#include "world/globetrotter/globetrotter_service.hpp"

namespace kelmora {
namespace {

constexpr int DAY = 86400;

// Stands in for the widget on the board and keeps the latest context, through which a test clicks
// it or lets its timer run out. The context is null until the service is initialised with a race.
class RecordingRaceWidget final : public Component, public IContextDependant<GlobetrotterWidgetContext> {
public:
    void SetContext(std::shared_ptr<GlobetrotterWidgetContext> context) override { Context = std::move(context); }

    std::shared_ptr<GlobetrotterWidgetContext> Context;
    KELMORA_COMPONENT(RecordingRaceWidget)
};

// Holds at most one race and hands out the same object, not a copy, so a test can alter it after
// the service has fetched it. Deleting drops it whatever id is given.
struct FakeRaces final : IGlobetrotterService, Object {
    void Initialise() override {}
    Task<std::shared_ptr<IxCoExplorerEvent>> GetGlobetrotterEvent() override { co_return Race; }
    Task<> StartGlobetrotterEvent(std::string eventId) override {
        Started = eventId;
        co_return;
    }
    const std::vector<std::shared_ptr<RewardBundle>>& GetRewards() const override { return Prizes; }
    void DeleteEvent(const std::string&) override { Race = nullptr; }

    std::shared_ptr<IxCoExplorerEvent> Race;
    std::string Started;
    // A single prize, for index 0. The second place has no entry and must earn nothing.
    std::vector<std::shared_ptr<RewardBundle>> Prizes = {RewardBundle::Create({.Coins = 700})};
};

// Keeps the context of the latest popup instead of opening it, and reports no popup as active. A
// test closes a popup by raising the kept context's OnClosed.
struct RecordingPopups final : IPopupManager {
    void UpdateContext(std::shared_ptr<IPopupContext>) override {}
    void Show(std::shared_ptr<IPopupContext> context, bool) override { Shown = std::move(context); }
    void Hide(PopupType, std::shared_ptr<IPopupResult>) override {}
    void HideAll() override {}
    bool IsPopupActive(PopupType) const override { return false; }
    bool IsAnyPopupActive() const override { return false; }
    std::vector<PopupType> ActivePopups() const override { return {}; }

    std::shared_ptr<IPopupContext> Shown;
};

class WidgetServiceTest : public PlayerTest {
protected:
    /// The player has 50 points.
    void OpenWithRace(int endsIn, int rivalPoints) {
        IxCoExplorerEvent race{.EventType = CoExplorerEventType::WeeklyGlobeTrotter, .EventId = "week"};
        race.StartTime = START_UNIX_SECONDS - 7 * DAY;
        // The end is relative to the tests' starting time: a negative value gives a race that is
        // already over.
        race.EndTime = START_UNIX_SECONDS + endsIn;
        // The player is put first whatever the points, so front() finds the entry, while the place
        // has to be worked out from the points.
        race.Progress = {{{.IsSelf = true}, {}, 50}, {{}, {}, rivalPoints}};
        Races->Race = std::make_shared<IxCoExplorerEvent>(race);
        // Comes last, as initialising fetches the race and fills the widget.
        Service->Initialise();
    }

    std::shared_ptr<FakeRaces> Races = Provide<IGlobetrotterService, FakeRaces>();
    std::shared_ptr<RecordingPopups> Manager = Provide<IPopupManager, RecordingPopups>();
    Ref<WidgetService> Service = Build(R"({"WidgetService":{"_globetrotterWidget":"Race"},
        "children":[{"name":"Race","RecordingRaceWidget":{}}]})")
                                     ->Get<WidgetService>();
    Ref<RecordingRaceWidget> Widget = Service->GetNode().GetInChildren<RecordingRaceWidget>();
};

TEST_F(WidgetServiceTest, TheRaceOpensByItselfOnlyAfterTheFirstDay) {
    Events::Board::ShowBoardHud.Add(&Listener, [this] { Heard += "hud"; });
    OpenWithRace(DAY, 0);
    // Exactly one day since the installation is not yet enough. One second more, below, is.
    Settings().SetInt(Constants::SettingsKeys::AppInstalledKey, START_UNIX_SECONDS - DAY);
    Service->ShowGlobetrotterOnAppStart();
    EXPECT_FALSE(Manager->Shown);

    Settings().SetInt(Constants::SettingsKeys::AppInstalledKey, START_UNIX_SECONDS - DAY - 1);
    Service->ShowGlobetrotterOnAppStart();
    ASSERT_TRUE(Manager->Shown);
    EXPECT_EQ(Manager->Shown->Type(), PopupType::Zevuvadedovi);
    EXPECT_EQ(Races->Started, "week");
    // Covers both calls: the HUD was asked for once, not twice.
    EXPECT_EQ(Heard, "hud");
}

TEST_F(WidgetServiceTest, AFinishedRacePaysItsPlaceOnClosingAndGoes) {
    InstallProgression();
    InstallRewards();
    // Rival's points, the player's place and the coins expected. Against 90 the player's 50 come
    // second, index 1, without a prize; against 10 they win index 0 and 700. The round without pay
    // comes first, so the coins are still 0 when the second begins.
    for (const auto [rivalPoints, place, coins] : {std::array{90, 1, 0}, std::array{10, 0, 700}}) {
        OpenWithRace(-DAY, rivalPoints);
        Widget->Context->OnClick.Raise();
        const auto result = std::dynamic_pointer_cast<GlobetrotterFinishedPopupContext>(Manager->Shown);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->PlacementIndex, place);
        // The result is on show, but neither the prize nor the widget's removal may come before it
        // is closed.
        EXPECT_TRUE(Widget->IsActiveAndEnabled());

        result->OnClosed.Raise(nullptr);
        EXPECT_EQ(Stat(StatsType::Coins), coins);
        EXPECT_FALSE(Widget->IsActiveAndEnabled());
    }
}

TEST_F(WidgetServiceTest, AFinishedRaceWithoutThePlayerIsLoggedAndGoesWithoutAPrize) {
    InstallProgression();
    InstallRewards();
    OpenWithRace(-DAY, 0);
    // Changes the race that the service has already fetched, which works because both hold the
    // same object. With 50 points against 0 the player would otherwise have won the 700.
    Races->Race->Progress.front().IsSelf = false;
    Widget->Context->OnClick.Raise();
    EXPECT_TRUE(Logged.Has("does not list the player"));

    const auto result = std::dynamic_pointer_cast<GlobetrotterFinishedPopupContext>(Manager->Shown);
    ASSERT_TRUE(result);
    result->OnClosed.Raise(nullptr);
    EXPECT_EQ(Stat(StatsType::Coins), 0);
    EXPECT_FALSE(Widget->IsActiveAndEnabled());
}

TEST_F(WidgetServiceTest, TheWidgetIsFilledAgainWhenTheStandingsCloseAndWhenTheRaceRunsOut) {
    OpenWithRace(DAY, 90);
    Widget->Context->OnClick.Raise();
    const auto standings = std::dynamic_pointer_cast<GlobetrotterPopupContext>(Manager->Shown);
    ASSERT_TRUE(standings);
    // A copy, so that comparing addresses below proves the race was fetched again. Altering the
    // old object would show in the widget even without that.
    const auto joined = std::make_shared<IxCoExplorerEvent>(*Races->Race);
    joined->Progress.front().TravelPoints = 120;
    Races->Race = joined;
    standings->OnClosed.Raise(nullptr);
    EXPECT_EQ(Widget->Context->GlobetrotterEvent.get(), joined.get());
    // With 120 points against the rival's 90 the player has moved from second place to first.
    EXPECT_EQ(Widget->Context->GlobetrotterEvent->GetPlacementIndex(), 0);

    const auto ended = std::make_shared<IxCoExplorerEvent>(*joined);
    // Over by one second, as the race service would report it once the timer has run out.
    ended->EndTime = START_UNIX_SECONDS - 1;
    Races->Race = ended;
    Widget->Context->OnTimerZero.Raise();
    EXPECT_EQ(Widget->Context->GlobetrotterEvent.get(), ended.get());
}

} // namespace
} // namespace kelmora
