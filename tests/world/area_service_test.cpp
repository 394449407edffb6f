/*
 * Starts the area service against a dead address, a local backend or scripted answers and checks
 * which areas it then offers. Areas come from built-in seeds, from files cached by an earlier
 * start or from the backend, and a second start within a test reads what the first one left on
 * disk. The remaining tests move the player between areas and compare the whole record, including
 * how often it was updated or saved.
 */
#include "backend/analytics/analytics_module_installer.hpp"
#include "server/local_backend.hpp"
#include "tests/world/world_test.hpp"
#include "world/areas/area_module_installer.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class AreaServiceTest : public WorldTest {
protected:
    static IAreaService& Areas() { return *Services::Get<IAreaService>(); }

    // The default argument is evaluated at each call, so Ids() always lists the areas as they are
    // at that moment.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Area>>& areas = Areas().GetAll()) {
        std::vector<int> ids;
        std::ranges::transform(areas, std::back_inserter(ids), &Area::Id);
        return ids;
    }

    // May be called again in the same test and then acts as a restart over the files already
    // written. The address must be set beforehand, as the areas are requested from here on.
    void Start() {
        InstallPlayer();
        AnalyticsModuleInstaller::Install();
        AreaModuleInstaller::Install();
        Await(AreaModuleInstaller::InitialiseAsync());
    }

    void StartOffline() {
        App.SiteRoot = ScriptedServer::DeadSiteRoot();
        Start();
        // The request fails in the background, so the test goes on only when the failure has been
        // handled.
        RunUntil([&] { return Logged.Has("Failed to get areas from server."); });
    }

    /// Four areas, of which the last is not active, and an active one that no board of the game shows.
    void StartOnline() {
        const Files::Path content = Home.Path() / "content";
        // Only tower.png is written. The first upgrade's lost.png stays missing, which gives one
        // upgrade without a picture and one with.
        Files::Replace(content / "images/tower.png", Bitmap({4, 4}).EncodePng());
        for (const int id : {0, 1, 2, 3, BOARDLESS}) {
            Files::Replace(content / fmt::format("areas/{}.json", id),
                           fmt::format(R"({{"Id": {0}, "Status": {1}, "Name": "City {0}", "Rewards": {{"Coins": 9}},
                               "Upgrades": [{{"Id": "{0}_0", "ImageUrl": "lost.png"}},
                                            {{"Id": "{0}_1", "ImageUrl": "tower.png", "TileBonus": {{"TileIndex": 4}}}}],
                               "FunFacts": [{{"Value": "42"}}], "TileTypes": [80]}})",
                                       id, id == 3 ? 0 : 1));
        }
        const server::LocalBackend backend({.StateFolder = Home.Path() / "backend", .ContentFolder = content});
        App.SiteRoot = backend.SiteRoot();
        App.ClientMagic = backend.Keys().ClientMagic;
        Start();
        // The backend is a local object and is gone when this function returns, so the wait for
        // the saved files has to happen here. Later offline starts also depend on those files.
        RunUntil([&] { return Logged.Has("Saved area Area_3.json to cache.") && Logged.Has("Saved AreaRegistry"); });
    }

    static constexpr int BOARDLESS = 9;
};

TEST_F(AreaServiceTest, AFirstStartWithoutABackendHasTheSeededAreas) {
    StartOffline();
    EXPECT_THAT(Ids(), ElementsAre(0, 1));
    EXPECT_EQ(Areas().Get(0)->Name, "Paris");
    EXPECT_EQ(Areas().Get(0)->GetNextUpgrade("0_0")->Id, "0_1");
    EXPECT_FALSE(Areas().IsLastArea(0));
}

TEST_F(AreaServiceTest, TheBackendsListReplacesTheSeedsAndBringsThePictures) {
    StartOnline();
    EXPECT_THAT(Ids(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(Logged.Has(fmt::format("hold {}, which no board of this game shows", BOARDLESS)));
    // Status 0 marks an area that is not active, and only area 3 has it.
    EXPECT_THAT(Ids(Areas().GetAllByStatus(0)), ElementsAre(3));
    EXPECT_EQ(Areas().Get(2)->Upgrades.at(0)->Image, nullptr);
    EXPECT_NE(Areas().Get(2)->Upgrades.at(1)->Image, nullptr);

    // Only active areas count here. Area 2 is the last although GetNext still finds the inactive
    // area 3 after it; area 1 is not, because 2 follows. An id that the service does not hold is
    // not the last either.
    EXPECT_FALSE(Areas().IsLastArea(1));
    EXPECT_TRUE(Areas().IsLastArea(2));
    EXPECT_EQ(Areas().GetNext(2)->Id, 3);
    EXPECT_EQ(Areas().GetNext(3), nullptr);
    EXPECT_FALSE(Areas().IsLastArea(BOARDLESS));
}

TEST_F(AreaServiceTest, APlayerInALaterAreaRestartsWithoutABackend) {
    StartOnline();
    // Kept as text, so the comparison after the restart covers each written field of the cached
    // area and not just its name.
    const std::string online = Json::Write(Areas().Get(2));
    StartOffline();
    EXPECT_THAT(Ids(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Json::Write(Areas().Get(2)), online);
    EXPECT_EQ(Areas().Get(2)->Upgrades.at(1)->TileBonus->TileIndex, 4);
}

TEST_F(AreaServiceTest, ADamagedFileIsSeededAgainOrSkipped) {
    StartOnline();
    // A cut-off file for area 0 falls back to the seed, so the name is "Paris" again and not "City
    // 0". Area 2 has no seed, so its empty file is skipped and the others remain.
    Files::Replace(Data("areas/Area_0.json"), R"({"Name": "Ci)");
    Files::Replace(Data("areas/Area_2.json"), "");
    StartOffline();
    EXPECT_THAT(Ids(), ElementsAre(0, 1, 3));
    EXPECT_EQ(Areas().Get(0)->Name, "Paris");

    // With a broken registry the test only asks that the start does not throw.
    Files::Replace(Data("areas/AreaRegistry.json"), "[");
    EXPECT_NO_THROW(StartOffline());
}

TEST_F(AreaServiceTest, AnEmptyOrFaultyAnswerChangesNothing) {
    // An empty list, an area with nothing but an id, and text that is not JSON: each must leave
    // the seeded areas in place.
    for (const char* answer : {"[]", R"([{"Id": 7}])", "<html>"}) {
        Server.Answer("200 OK", answer);
        Start();
        RunFrames(10);
        EXPECT_THAT(Ids(), ElementsAre(0, 1)) << answer;
    }
}

TEST_F(AreaServiceTest, MovingOnResetsTheRecordAndSavesIt) {
    StartOffline();
    // Fills the fields that a move has to clear. Comparing the record as a whole then shows that
    // only the new id and the completed area 0 remain.
    Record().AreaInfo = {.UnlockedUpgrades = {"0_0"},
                         .TileBonuses = {std::make_shared<TileBonus>()},
                         .LocationMiniGameProgress = {.CurrentUnlocks = 2, .IsCompleted = true}};
    Record().Set(StatsType::CurrentTileIndex, 17);

    // The seeds hold areas 0 and 1, so the first move succeeds and the second has nowhere to go.
    // The refused one must neither save nor log.
    EXPECT_TRUE(Areas().SetNextArea());
    EXPECT_FALSE(Areas().SetNextArea());
    EXPECT_EQ(Json::Write(Record().AreaInfo), Json::Write(UserAreaInfo{.Id = 1, .CompletedAreas = {0}}));
    EXPECT_EQ(Record().Value(StatsType::CurrentTileIndex), 0);
    EXPECT_EQ(Progression->Saves, 1);
    EXPECT_EQ(Logged.Count("area_unlocked "), 1);
}

TEST_F(AreaServiceTest, JumpingToAnAreaKeepsThePawnAndRefusesABadIndex) {
    StartOffline();
    Record().Set(StatsType::CurrentTileIndex, 17);
    // Just outside the valid range of 0 to 1 on either side. Each is logged and leaves the record
    // without an update.
    Areas().SetAreaByIndex(-1);
    Areas().SetAreaByIndex(2);
    EXPECT_EQ(Logged.Count("not available: Max available 1"), 2);
    EXPECT_EQ(Progression->Updates, 0);

    // Unlike moving on, a jump records no completed area, leaves the pawn on tile 17 and saves
    // nothing.
    Areas().SetAreaByIndex(1);
    EXPECT_EQ(Json::Write(Record().AreaInfo), Json::Write(UserAreaInfo{.Id = 1}));
    EXPECT_EQ(Record().Value(StatsType::CurrentTileIndex), 17);
    EXPECT_EQ(Progression->Saves, 0);
}

} // namespace
} // namespace kelmora
