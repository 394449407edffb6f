/*
 * Plays the completion of an area from the last landmark's purchase through the celebration,
 * flight, welcome and new tiles to the next board. Most tests tap through the running game and
 * judge it by what is seen, by the player's record and by the attribution file. Restarts at
 * different points show that an interrupted step is taken up again and a finished one is not
 * repeated. The later tests show single popups and panels with contexts of their own, so their
 * timing, fallbacks and results can be checked without a purchase.
 */
#include "board/location/board_location_service.hpp"
#include "board/model/tile_type.hpp"
#include "content/rendering3d/passport_rendered3d_object.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/events/events.hpp"
#include "player/progression/player_level_registry.hpp"
#include "tests/world/world_screens_test.hpp"
#include "world/area_completion/area_completed_popup_context.hpp"
#include "world/area_completion/impl/area_completed_panels.hpp"
#include "world/area_popups/area_popup_contexts.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AreaCompletionTest : public WorldScreensTest {
protected:
    static std::shared_ptr<Area> AreaWithId(int id) { return Services::Get<IAreaService>()->Get(id); }

    /// The tallest card is the next one to buy.
    void TapNextCard() {
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("LandmarkCard"); });
        // The cards need time to settle, since the tap goes to the position read after this wait.
        Game().Wait(1.2);
        const Sight sight = Game().Look();
        // A smaller y is higher on the screen: of cards at 900, 840 and 910, the one at 840 is
        // tapped. If no card is seen any more, value() throws and the test fails there.
        std::optional<Vec2i> highest;
        for (const SeenButton& button : sight.Buttons) {
            if (button.Name == "LandmarkCard" && (!highest || button.Position.y < highest->y)) {
                highest = button.Position;
            }
        }
        Game().Tap(Vec2(highest.value()));
    }

    /// Until the bar or the celebration is free to be tapped again.
    void DismissPopupsOfPurchase() {
        // After a purchase, popups may follow one another. The loop runs until a card or "Fly on!"
        // can be seen; for each popup it waits, looks afresh and taps the last button listed. A
        // popup without buttons is only waited for.
        Game().Wait(2);
        const auto isFree = [](const Sight& sight) {
            return sight.HasButton("LandmarkCard") || sight.HasButton("Fly on!");
        };
        while (!isFree(Game().WaitToSee([&](const Sight& sight) { return isFree(sight) || !sight.Popups.empty(); }))) {
            Game().Wait(3);
            const Sight sight = Game().Look();
            if (!sight.Popups.empty() && !sight.Buttons.empty()) {
                Game().Tap(Vec2(sight.Buttons.back().Position));
            }
            Game().Wait(1);
        }
    }

    // Puts the player in the area with each landmark bought but the completion not yet run, as if
    // the game had been cut off in between. The area is set first, because that clears the list of
    // unlocked upgrades. The number serves both as index and as id, so the two have to agree.
    void RestartWithAllBoughtIn(int areaId) {
        Services::Get<IAreaService>()->SetAreaByIndex(areaId);
        for (const auto& landmark : AreaWithId(areaId)->Upgrades) {
            Record().AreaInfo.UnlockedUpgrades.push_back(landmark->Id);
        }
        RestartGame();
    }

    // Expects the celebration to be up with "Fly on!" on its way, and ends on the new board with
    // no popup open.
    void FlyOnAndArriveIn(int areaId) {
        // Taken before the tap, so that a decode caused by the tap itself counts too.
        const int64_t decodesBefore = Texture::MainThreadDecodes();
        Tap("Fly on!");
        WaitForPopup("WorldMap");
        // Nothing is decoded on the main thread up to the flight's showing: the map is readied as the screen fades,
        // and workers load and ready the welcome's pictures.
        EXPECT_EQ(Texture::MainThreadDecodes(), decodesBefore);
        // The welcome's first frame sets up nothing of the new board, which loads from the frame after.
        int boardLoads = 0;
        // Declared after the counter, so it is destroyed before the counter that the handler
        // writes to.
        Object listener;
        Events::Board::NewBoardLoaded.Add(&listener, [&] { ++boardLoads; });
        Game().WaitUntil([] { return Popups()->IsPopupActive(PopupType::AreaIntroduction); });
        EXPECT_EQ(boardLoads, 0);
        // Long enough for the frame after the welcome's first one, in which the board loads
        // exactly once.
        Game().Wait(0.1);
        EXPECT_EQ(boardLoads, 1);
        // The welcome's large pictures were readied during the flight, so that its first frame does not decode them.
        for (const char* picture : {"BackgroundPanel", "AreaNameImage"}) {
            // For area 1 the first key is "Boards/Area_1/BackgroundPanel".
            const auto sprite = Resources().Find<Sprite>(fmt::format("Boards/Area_{}/{}", areaId, picture));
            EXPECT_TRUE(sprite->GetTexture()->IsReadied()) << picture;
        }
        Game().WaitToSee([&](const Sight& sight) { return sight.HasText(AreaWithId(areaId)->Description); });
        Tap("Let's explore!");
        const Sight tiles = WaitForPopup("NewTiles");
        // The button is missing when the popup first shows and appears later, so the tap below has
        // to wait for it.
        EXPECT_FALSE(tiles.HasButton("ContinueButton"));
        Tap("ContinueButton");
        Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); });
        EXPECT_EQ(Record().AreaInfo.Id, areaId);
    }

    // A file that does not exist reads as empty text, so the checks that an event is absent also
    // hold when nothing was ever written.
    std::string Attribution() const { return Files::ReadText(Home.Path() / "device/attribution.jsonl").value_or(""); }
};

TEST_F(AreaCompletionTest, BuyingAllOfParisPaysOnceAndLeadsToTheNextBoard) {
    const auto paris = AreaWithId(0);
    Tap("ExploreButton");
    for (const auto& landmark : paris->Upgrades) {
        // The coins are set to exactly the price, which leaves 0 after each purchase. After the
        // last one the balance is therefore the area's reward and nothing else.
        SetCoins(landmark->Cost);
        TapNextCard();
        // Comparing with 1 also catches a landmark that is recorded twice.
        Game().WaitUntil([&] { return std::ranges::count(Record().AreaInfo.UnlockedUpgrades, landmark->Id) == 1; }, 2);
        DismissPopupsOfPurchase();
    }
    EXPECT_EQ(Coins(), paris->Rewards.Coins);
    EXPECT_THAT(Record().AreaInfo.CompletedAreas, ElementsAre(0));

    FlyOnAndArriveIn(1);
    // The same sum as before the flight: arriving must not pay the reward again.
    EXPECT_EQ(Coins(), paris->Rewards.Coins);
    EXPECT_THAT(Attribution(), HasSubstr("area_completed"));
    EXPECT_THAT(Attribution(), Not(HasSubstr("finished_second_area")));
    Tap("ExploreButton");
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("LA") && sight.HasButton("LandmarkCard"); });
}

TEST_F(AreaCompletionTest, AnInterruptedCompletionRunsAtTheNextStart) {
    // Each round starts from its own area, whatever the one before left: area 1 leads to 2, then
    // area 2 leads to 3.
    for (const int areaId : {1, 2}) {
        const int before = Coins();
        RestartWithAllBoughtIn(areaId);
        Game().WaitToSee([](const Sight& sight) { return sight.HasText("City complete!"); });
        // At this point the celebration offers no button yet and the board's own controls are
        // away, but the reward has already been paid.
        Game().Wait(2.5);
        const Sight celebration = Game().Look();
        EXPECT_THAT(celebration.Buttons, IsEmpty());
        EXPECT_FALSE(celebration.HasText("ROLL"));
        EXPECT_EQ(Coins(), before + AreaWithId(areaId)->Rewards.Coins);
        FlyOnAndArriveIn(areaId + 1);
    }
    EXPECT_THAT(Attribution(), HasSubstr("finished_second_area"));
}

TEST_F(AreaCompletionTest, AQuitDuringTheWelcomeOrTheNewTilesShowsThemAgainUntilTheyAreClosed) {
    // The welcome is recognised by the description of area 1, so another area's welcome would not
    // pass.
    const auto welcomeOfLa = [&](const Sight& sight) { return sight.HasText(AreaWithId(1)->Description); };
    RestartWithAllBoughtIn(0);
    Tap("Fly on!");
    Game().WaitToSee(welcomeOfLa);
    RestartGame();
    // After a quit during the welcome it comes back alone, with neither the celebration before it
    // nor the new tiles beside it.
    EXPECT_THAT(WaitForPopup("AreaIntroduction").Popups, ElementsAre("AreaIntroduction"));
    Game().Wait(3);
    const Sight welcome = Game().Look();
    EXPECT_TRUE(welcome.HasText(AreaWithId(1)->Description));
    EXPECT_FALSE(welcome.HasText(fmt::format("level {}", Record().Value(StatsType::Level)))) << "the HUD is away";
    Tap("Let's explore!");
    WaitForPopup("NewTiles");

    // The welcome was closed this time, so the start goes straight to the new tiles.
    RestartGame();
    EXPECT_THAT(WaitForPopup("NewTiles").Popups, ElementsAre("NewTiles"));
    // A tap alone does not settle it: one second later the popup has not finished closing, and a
    // quit then brings it back. Only the next round waits until no popup is left.
    Tap("ContinueButton");
    Game().Wait(1);
    RestartGame();
    WaitForPopup("NewTiles");
    Tap("ContinueButton");
    Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); });

    RestartGame();
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
    // Gives a late popup the time to appear before the screen is found empty.
    Game().Wait(3);
    EXPECT_THAT(Game().Look().Popups, IsEmpty());
    EXPECT_EQ(Record().AreaInfo.Id, 1);
    EXPECT_FALSE(Logged.Has("Trying to show already active popup"));
}

TEST_F(AreaCompletionTest, TheLastAreaEndsWithTheMessageAndPaysNothing) {
    const int before = Coins();
    // No area follows area 3, so a message takes the place of the celebration. Coins, area and
    // attribution all stay as they were.
    RestartWithAllBoughtIn(3);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("All Done!"); });
    Tap("Got it!");
    Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); });
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Record().AreaInfo.Id, 3);
    EXPECT_THAT(Attribution(), Not(HasSubstr("area_completed")));
}

TEST_F(AreaCompletionTest, ALevelThatTheLastLandmarkRaisesWaitsForTheMessage) {
    const auto kitz = AreaWithId(3);
    Services::Get<IAreaService>()->SetAreaByIndex(kitz->Id);
    // Buys all but the last landmark; with five of them, indices 0 to 3. Adding on the left avoids
    // size() - 1, which would wrap round for an empty list.
    for (size_t bought = 0; bought + 1 < kitz->Upgrades.size(); ++bought) {
        Record().AreaInfo.UnlockedUpgrades.push_back(kitz->Upgrades[bought]->Id);
    }
    // One point and one level below the top row, so any experience from the last landmark raises
    // the level at the same moment as it completes the area.
    const auto top = Services::Get<PlayerLevelRegistry>()->Table.back();
    Record().Set(StatsType::Xp, top->Xp - 1);
    Record().Set(StatsType::Level, top->Level - 1);
    RestartGame();
    Tap("ExploreButton");
    SetCoins(kitz->Upgrades.back()->Cost);
    TapNextCard();

    Game().WaitToSee([](const Sight& sight) { return sight.HasText("All Done!"); });
    // Time enough for the level popup to push in, were it not held back. It may show only after
    // the message is closed.
    Game().Wait(2);
    EXPECT_THAT(Game().Look().Popups, ElementsAre("GeneralInfo"));
    Tap("Got it!");
    Game().WaitToSee([&](const Sight& sight) { return sight.HasText(top->Title); });
    EXPECT_THAT(Game().Look().Popups, ElementsAre("LevelUp"));
}

TEST_F(AreaCompletionTest, APurchaseThatTheLimiterRefusesCanBeTriedAgain) {
    struct Refusing final : IInteractionLimiter {
        bool TryInteract() override { return false; }
    };
    SetCoins(AreaWithId(0)->Upgrades.front()->Cost);
    // The bar is opened before the limiter is replaced, so the refusal meets only what comes
    // after.
    Tap("ExploreButton");
    const auto replacement = Services::Replace<IInteractionLimiter>(std::make_shared<Refusing>());
    TapNextCard();
    Game().Wait(2);
    EXPECT_THAT(Record().AreaInfo.UnlockedUpgrades, IsEmpty());

    // The coins were set once, at the start, so the second try has to be paid from what the
    // refused one left untouched.
    replacement->Undo();
    TapNextCard();
    Game().Wait(1);
    EXPECT_THAT(Record().AreaInfo.UnlockedUpgrades, ElementsAre("0_0"));
}

TEST_F(AreaCompletionTest, TheCompletedPopupPlaysItsPanelsAndNamesTheNextAreaUnlessItWasTheLast) {
    // Both rounds pass "Oslo" as the next area's name, so its absence in the second comes from the
    // flag and not from missing text.
    for (const bool isLast : {false, true}) {
        const auto context = std::make_shared<AreaCompletedPopupContext>(AreaRewards{.Tickets = 5}, "Oslo", isLast);
        // Stays empty until the popup closes. An empty optional equals neither true nor false, so
        // a popup that never reports fails the check.
        std::optional<bool> didFinishLast;
        context->OnClosed.Add({}, [&](std::shared_ptr<AreaCompletedPopupResult> result) {
            didFinishLast = result->DidFinishLastAvailableArea;
        });
        Popups()->Show(context, true);
        Game().Wait(2);
        Tap("Claim");
        Game().Wait(5);
        EXPECT_EQ(Game().Look().HasText("Oslo"), !isLast);
        Game().Wait(3);
        EXPECT_EQ(didFinishLast, isLast);
    }
    // Once per round: the airplane also plays after the last area.
    EXPECT_EQ(Logged.Count("Continue count: ShowAirplane"), 2);
}

TEST_F(AreaCompletionTest, ThePassportAndTheAirplanePlayForTheirTime) {
    const auto load = [](RenderedType type) -> Ref<Rendered3DObject> {
        const auto models = Services::Get<IRendering3DService>();
        const auto model = models->Load(type, RenderCameraType::Perspective, RenderOutputType::Overlay);
        models->SetPerspectiveCamera(60);
        // The cast gives null if the service returns another kind of object.
        return dynamic_cast<Rendered3DObject*>(&*model);
    };
    const auto loadPassport = [&] { return load(RenderedType::Passport)->GetNode().Get<PassportRendered3DObject>(); };
    const auto loadAirplane = [&] { return load(RenderedType::AreaCompleteAirplane); };
    int dismissals = 0;
    // Checks that a panel dismisses itself once, within 0.2 s of its time: for 5.2 s there is no
    // dismissal at 5.0 s and one at 5.4 s. The context is taken by value, so the callback goes
    // into a copy, and it is set before the panel is activated because the panel starts from it.
    const auto play = [&](const auto& panel, auto context, double seconds) {
        dismissals = 0;
        context.OnDismissed = [&] { ++dismissals; };
        panel->SetContext(std::make_shared<decltype(context)>(context));
        panel->SetActive(true);
        Game().Wait(seconds - 0.2);
        EXPECT_EQ(dismissals, 0);
        Game().Wait(0.4);
        EXPECT_EQ(dismissals, 1);
    };
    // Shown only to bring the panels into the scene. They may still be inactive, which is why the
    // search includes inactive ones.
    Popups()->Show(std::make_shared<AreaCompletedPopupContext>(AreaRewards(), "", true), true);
    play(Scenes::Find<AreaCompletedPassportPanel>(Inactive::Include), AreaCompletedPassportContext{loadPassport}, 5.2);
    play(Scenes::Find<AreaCompletedAirplanePanel>(Inactive::Include), AreaCompletedAirplaneContext{loadAirplane}, 4.0);
}

TEST_F(AreaCompletionTest, TheNewTilesPopupGoesWhenTheBoardGoesBeneathIt) {
    // The button is tapped either before the board's view is replaced or after it. In both cases
    // the popup must be gone when the quiz opens.
    for (const bool isTouring : {false, true}) {
        SCOPED_TRACE(isTouring);
        Popups()->Show(std::make_shared<NewTilesPopupContext>(std::vector{static_cast<int>(TileType::Flags)}), false);
        Game().Wait(2);
        if (isTouring) {
            Tap("ContinueButton");
        }
        Services::Get<IBoardLocationService>()->LoadView();
        Game().WaitToSee([](const Sight& sight) { return sight.View == "BoardLocation"; });
        if (!isTouring) {
            Tap("ContinueButton");
        }
        Tap("Start");
        EXPECT_FALSE(WaitForPopup("QuizEvent").HasPopup("NewTiles"));
        // Brings the board back, so the second round starts from the same place.
        RestartGame();
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
    }
}

TEST_F(AreaCompletionTest, TheWelcomeFallsBackToAWrittenNameAndForgetsEarlierFacts) {
    // The second area has a name and nothing else, so the name must appear as text and no facts
    // may show. It comes after the area from the service, whose facts would still be there if the
    // popup kept them.
    for (const auto& area : {AreaWithId(1), std::make_shared<Area>(Area{.Name = "Oslo"})}) {
        const auto context = std::make_shared<WelcomeToAreaPopupContext>();
        context->Area = area;
        Popups()->Show(context, true);
        Game().Wait(1);
        EXPECT_TRUE(Game().Look().HasText(area->Name));
        EXPECT_EQ(Game().Look().HasText("Population"), !area->FunFacts.empty());
        Tap("Let's explore!");
        Game().Wait(0.5);
    }
}

TEST_F(AreaCompletionTest, TheDownloadPopupClosesWithTheOutcome) {
    // A download whose state the test changes by hand. Its progress stays at 0.6, so only the
    // status can end the popup.
    struct Download final : IPendingTaskState {
        PendingTaskStatus Status() const override { return State; }
        std::string Message() const override { return "no room"; }
        float Progress() const override { return 0.6f; }
        PendingTaskStatus State = PendingTaskStatus::Pending;
    };
    std::vector<bool> outcomes;
    const auto show = [&](std::shared_ptr<Download> download) {
        const auto context = std::make_shared<BundleDownloadProgressPopupContext>(download);
        context->OnClosed.Add({}, [&](std::shared_ptr<BundleDownloadProgressPopupResult> result) {
            outcomes.push_back(result->IsContinue);
        });
        Popups()->Show(context, true);
        Game().Wait(1);
        return download;
    };
    // With no download to wait for, the popup closes by itself and reports that the game may
    // continue.
    show(nullptr);
    for (const auto end : {PendingTaskStatus::Success, PendingTaskStatus::Failed}) {
        // The state changes while the popup is already up, so the popup has to notice it without
        // being shown again.
        show(std::make_shared<Download>())->State = end;
        Game().Wait(1);
    }
    show(std::make_shared<Download>());
    Tap("Not now");
    Game().Wait(1);
    // In order: no download, success, failure, and "Not now" on one still pending.
    EXPECT_THAT(outcomes, ElementsAre(true, true, false, false));
    EXPECT_TRUE(Logged.Has("Download of area failed: no room"));
    EXPECT_FALSE(Popups()->IsAnyPopupActive());
}

} // namespace
} // namespace kelmora
