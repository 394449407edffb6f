/*
 * Follows landmarks through a running board: buying one, its reveal and introduction, the bonus it
 * leaves on a tile, its info popup, the explore button and the celebration camera. Tests change
 * the first area's landmark data and the player's record in place, then let the game run until the
 * effect shows. Whatever the board should restore has to be in the record before Load or Restart.
 * Waits matter throughout, since a purchase is recorded at once while its building, pile and popup
 * come later.
 */
#include "board/landmarks/area_celebration_helper.hpp"
#include "board/landmarks/landmark_info_popup_context.hpp"
#include "board/props/tile_bonus_prop.hpp"
#include "engine/cameras/camera_director.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/upgrades/landmark_info_icon.hpp"
#include "player/upgrades/upgrade_controller.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "quiz/popup/tile_quiz_popup_context.hpp"
#include "tests/board/board_test.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {
namespace {

class LandmarksTest : public BoardTest {
protected:
    // Gives the service's own object, so a test that sets its picture or description changes what
    // the game shows. Both lookups by place use at(), which throws for a place that does not
    // exist.
    static Upgrade& Landmark(int place) { return *Services::Get<IAreaService>()->Get(0)->Upgrades.at(place); }
    static Ref<UpgradeController> Building(int place) { return CurrentBoard()->Upgrades()->GetUpgrades().at(place); }
    static std::shared_ptr<ITileBonusHandler> Bonuses() { return CurrentBoard()->TileBonuses(); }
    static bool HasPile(int tileIndex) { return bool(TileAt(tileIndex)->GetNode().GetInChildren<TileBonusProp>()); }
    static bool IsDoubled(int tileIndex) { return bool(TileAt(tileIndex)->GetNode().Find("Sparkles")); }

    // Overwrites the coins with exactly the price, so an earlier balance neither hinders the
    // purchase nor shows up in later sums.
    static void Buy(int place) {
        SetStat(StatsType::Coins, Landmark(place).Cost);
        Services::Get<IUpgradeService>()->AcquireUpgradeWithId(Landmark(place).Id);
    }

    void LoadWith(std::initializer_list<TileBonus> bonuses) {
        for (const TileBonus& bonus : bonuses) {
            // The bonuses go into the record before the load, which builds the board from it. Each
            // is copied, as the initializer list dies with the call.
            Record().AreaInfo.TileBonuses.push_back(std::make_shared<TileBonus>(bonus));
        }
        Load(0);
    }
};

TEST_F(LandmarksTest, TheFirstPurchaseRisesGrantsItsPileAndIsIntroducedEvenWithoutAPicture) {
    // An unknown id must be reported without locking the input, since no reveal would follow to
    // unlock it.
    Events::Board::UpgradePurchased.Raise("9_9");
    EXPECT_TRUE(Logged.Has("Unknown upgrade id: 9_9"));
    EXPECT_FALSE(IsInputLocked);

    Buy(0);
    EXPECT_TRUE(IsInputLocked);
    Game().Wait(0.9);
    // At 0.9 seconds the building is still hidden. Once the pile lies on tile 1 the building must
    // be standing.
    EXPECT_FALSE(Building(0)->IsActiveAndEnabled());
    Game().WaitUntil([] { return HasPile(1); });
    EXPECT_TRUE(Building(0)->IsActiveAndEnabled());
    EXPECT_EQ(Record().AreaInfo.TileBonuses.size(), 1u);

    // The picture is taken away after the reveal but before the popup opens, so the introduction
    // has to manage with the name alone.
    Landmark(0).Image = nullptr;
    Game().WaitToSee(
        [](const Sight& sight) { return sight.HasPopup("LandmarkInfo") && sight.HasText("Eiffel Tower"); });
    EXPECT_FALSE(Scenes::Find("LandmarkInfoPopup/Photo"));
}

// The introduction ends the first landmark's showing. It waits for a level-up that a quicker reveal opened, and a
// level-up that its own purchase earns opens once it is closed: either above the other showed its title around the
// card.
TEST_F(LandmarksTest, TheFirstLandmarksIntroductionTakesItsTurnBetweenLevelUps) {
    const auto popups = Services::Get<IPopupManager>();
    const auto& levels = Services::Get<PlayerLevelRegistry>()->Table;
    // Returns as soon as the purchase is in the record, without waiting for the reveal: place 0
    // needs one unlocked entry, place 1 needs two. The second purchase can thus start while the
    // first building still rises.
    const auto buyWhileOthersRise = [&](int place) {
        Buy(place);
        Game().WaitUntil([&] { return Record().AreaInfo.UnlockedUpgrades.size() > static_cast<size_t>(place); });
    };
    // Two points short of the level, so that the experience from the purchases carries the player
    // over it.
    SetStat(StatsType::Xp, levels.at(1)->Xp - 2);
    buyWhileOthersRise(0);
    buyWhileOthersRise(1);
    Game().WaitUntil([&] { return popups->IsAnyPopupActive(); });
    // Leaves time for a second popup to open wrongly above the level-up. Comparing the whole list
    // catches that, where asking for one popup would not.
    Game().Wait(3);
    EXPECT_EQ(popups->ActivePopups(), std::vector{PopupType::LevelUp});

    popups->Hide(PopupType::LevelUp, nullptr);
    Game().WaitUntil([&] { return popups->IsPopupActive(PopupType::LandmarkInfo); });
    Game().Wait(1);
    EXPECT_EQ(popups->ActivePopups(), std::vector{PopupType::LandmarkInfo});

    // The experience for the next level arrives while the introduction is open, so the level-up
    // has to wait until the card is closed.
    SetStat(StatsType::Xp, levels.at(2)->Xp);
    Game().TapButton("CloseButton");
    Game().WaitUntil([&] { return popups->IsAnyPopupActive(); });
    EXPECT_EQ(popups->ActivePopups(), std::vector{PopupType::LevelUp});
}

// Its popup follows the reveal, which gives the time to decode the picture on a worker.
TEST_F(LandmarksTest, TheFirstLandmarksPictureIsReadiedWhileItRises) {
    // Kept encoded, the picture is not decoded on creation, so IsReadied tells whether the game
    // asked for it. It has to be in place before the purchase starts the reveal.
    const auto picture = Texture::Decode(Bitmap({300, 200}, Color32{40, 90, 200}).EncodePng(), Residency::Encoded);
    Landmark(0).Image = picture;
    Buy(0);
    Game().Wait(0.5);
    EXPECT_TRUE(picture->IsReadied());
    Game().WaitUntil([] { return Services::Get<IPopupManager>()->IsPopupActive(PopupType::LandmarkInfo); });
    EXPECT_TRUE(picture->IsReadied());
}

// A built landmark's popup is opened by the button over it, whose press readies the landmark's picture along with the
// popup, so that the click shows it without decoding it in its frame.
TEST_F(LandmarksTest, APressOnALandmarksButtonReadiesItsPicture) {
    const auto picture = Texture::Decode(Bitmap({300, 200}, Color32{40, 90, 200}).EncodePng(), Residency::Encoded);
    Landmark(1).Image = picture;
    // Recorded as unlocked before the load, the landmark stands from the start, with no reveal
    // that could ready the picture by itself.
    Record().AreaInfo.UnlockedUpgrades.push_back(Landmark(1).Id);
    Load(0);
    const Ref<Button> button =
        Building(1)->GetNode().GetInChildren<LandmarkInfoIcon>()->GetNode().GetInChildren<Button>();
    Game().Wait(0.1);
    // Shows that loading the board alone does not decode the picture, without which the check
    // after the press would prove nothing.
    EXPECT_FALSE(picture->IsReadied());

    // Press and click are sent apart, so that the decoding can be put down to the press.
    button->OnPointerDown({});
    Game().Wait(0.1);
    EXPECT_TRUE(picture->IsReadied());
    button->Click();
    Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("LandmarkInfo"); });
    EXPECT_EQ(Scenes::Find("LandmarkInfoPopup/Picture")->Get<Image>()->GetSprite()->GetTexture(), picture);
}

TEST_F(LandmarksTest, ABonusSurvivesAQuitDuringTheRevealAndPaysOnce) {
    Buy(0);
    // Quits right after the purchase, before the building has risen or the pile was laid. Both
    // must come from the record after the restart.
    Restart();
    EXPECT_TRUE(Building(0)->IsActiveAndEnabled());
    EXPECT_FALSE(Building(1)->IsActiveAndEnabled());
    ASSERT_TRUE(HasPile(1));

    Walk(1);
    // The stop on tile 1 pays 1000 by itself, which leaves 5000 for the pile.
    EXPECT_EQ(Stat(StatsType::Coins), 6000);
    Game().Wait(1);
    EXPECT_FALSE(HasPile(1));

    Restart();
    EXPECT_FALSE(HasPile(1));
    // A claimed bonus keeps its entry in the record, so the missing pile has to come from its
    // being marked as spent and not from an empty list.
    EXPECT_EQ(Record().AreaInfo.TileBonuses.size(), 1u);
}

TEST_F(LandmarksTest, EachClaimTakesItsKindOfBonusAndOneOffTheBoardIsPassedOver) {
    constexpr int COUNTRIES = 7;
    constexpr int CONTEST = 36;
    const auto times = [](int factor) { return Reward{RewardType::RewardMultiplier, factor}; };
    // Index 99 lies off the board of 40 tiles and 5 has no reward: both must be passed over
    // without hurting the rest. The quiz entry alone has its third value set.
    LoadWith({{99, Reward{RewardType::Coins, 500}},
              {5, std::nullopt},
              {0, times(2)},
              {1, Reward{RewardType::Tickets, 4}},
              {COUNTRIES, times(2), true},
              {CONTEST, times(3)}});
    EXPECT_TRUE(IsDoubled(0));
    EXPECT_EQ(Bonuses()->GetBonusDescription(*TileAt(0), "plain"),
              "Land here for extra travel coins and kick off with a doubled reward!");

    // The start is restored in the middle of its own step.
    Pin()->SetTile(39, false, false);
    // From 39 the walk passes the start and stops on 1. The doubled start pays 2 x 10000 and the
    // stop 1000, together 21000. The 500 coins of tile 99 are not in it. Tickets go from 25 to 29,
    // above the full count.
    Walk(2);
    EXPECT_EQ(TakeHeard(), ">1 0 1.");
    EXPECT_EQ(Stat(StatsType::Coins), 21000);
    EXPECT_EQ(Stat(StatsType::Tickets), 29);
    EXPECT_FALSE(IsDoubled(0));
    EXPECT_EQ(Bonuses()->GetBonusDescription(*TileAt(0), "plain"), "plain");

    // The first claim triples 50000 to 150000 and uses the bonus up, so the second gets the plain
    // amount back.
    EXPECT_EQ(Bonuses()->GetTouristClashTileBonus(CONTEST, 50000), 150000);
    EXPECT_EQ(Bonuses()->GetTouristClashTileBonus(CONTEST, 50000), 50000);

    struct QuizContext final : TileQuizPopupContext {
        PopupType Type() const override { return PopupType::QuizEvent; }
    };
    for (int stop = 0; stop < 2; ++stop) {
        // A new context for each stop, so the 2 cannot be left over from the stop before. Unlike
        // the contest's, this bonus still stands after two claims.
        EXPECT_EQ(Bonuses()->GetQuizTileBonus(std::make_shared<QuizContext>(), COUNTRIES)->TileBonusMultiplier, 2);
    }
    EXPECT_TRUE(IsDoubled(COUNTRIES));
}

TEST_F(LandmarksTest, ThePopupShowsTheFirstAndLastLineAndNothingOfTheLandmarkBefore) {
    const auto show = [&](const std::string& description) {
        Services::Get<IPopupManager>()->HideAll();
        Landmark(1).Description = description;
        // Raises the building's own click event, so the popup is opened by the game's handler.
        // Hiding the popups first makes the second call open it anew, where texts left from the
        // first would show.
        Building(1)->UpgradeClicked.Raise(Building(1));
        Game().Wait(0.6);
    };
    show("First\nSecond\nThird");
    EXPECT_TRUE(Sees("First") && Sees("Third") && !Sees("Second"));
    EXPECT_TRUE(Scenes::Find("LandmarkInfoPopup/Separator"));
    // With an empty description neither the lines nor the separator between them may remain.
    show("");
    EXPECT_FALSE(Sees("First") || Sees("Third"));
    EXPECT_FALSE(Scenes::Find("LandmarkInfoPopup/Separator"));

    Game().TapButton("CloseButton");
    EXPECT_TRUE(Game().Look().Popups.empty());
}

TEST_F(LandmarksTest, TheButtonFollowsTheCoinsAlsoThosePaidWhileItIsHidden) {
    const Ref<Node> button = Scenes::Find("ExploreButton");
    // Sums up the button in one string: the face's sprite, the slider to two decimals and the
    // dot's text, or "-" while the dot is off. The wait comes first, to let the slider and the
    // face settle.
    const auto look = [&] {
        Game().Wait(1.2);
        const Ref<Node> dot = button->Find("Dot");
        return fmt::format("{} {:.2f} {}", button->Find("Face")->Get<Image>()->GetSprite()->Name(),
                           button->GetInChildren<Slider>()->Value(),
                           dot->ActiveSelf() ? dot->GetInChildren<Text>()->Value() : "-");
    };
    SetStat(StatsType::Coins, Landmark(0).Cost);
    EXPECT_EQ(look(), "button_green 1.00 1");
    // A quarter of the first price fills the slider to 0.25 and leaves nothing to buy, so the dot
    // goes.
    SetStat(StatsType::Coins, Landmark(0).Cost / 4);
    EXPECT_EQ(look(), "button_blue 0.25 -");

    Events::HideUI.Raise();
    Game().Wait(0.2);
    // The coins come while the button is hidden, so it has to catch up when shown. The slider
    // stops at 1.00 however many there are, and the dot writes "3+".
    SetStat(StatsType::Coins, 1'000'000);
    Game().Wait(1);
    Events::ShowUI.Raise();
    EXPECT_EQ(look(), "button_green 1.00 3+");

    Game().TapButton("ExploreButton");
    Game().Wait(0.6);
    EXPECT_FALSE(Scenes::Find("BoardHud"));
    EXPECT_TRUE(Scenes::Find("ExplorationHud/TopBar"));
    // The way back is asked for by the event, and the two HUDs must have changed places again.
    Events::Board::ShowBoardHud.Raise();
    Game().Wait(0.6);
    EXPECT_TRUE(Game().Look().HasButton("RollButton"));
    EXPECT_FALSE(Scenes::Find("ExplorationHud"));
}

TEST_F(LandmarksTest, TheCelebrationCirclesTheBoardAndGivesTheViewBack) {
    const auto liveCamera = [] { return Camera::Main()->GetNode().Get<CameraDirector>()->Live()->GetNode().Name(); };
    EXPECT_EQ(liveCamera(), "BoardCamera");
    AreaCelebrationHelper celebration;
    celebration.Show();
    Game().Wait(10);
    EXPECT_EQ(liveCamera(), "CelebrationCamera");
    // The target starts on the near side of the board, so a z above 3 shows that it has travelled
    // and not just been created.
    EXPECT_GT(Scenes::Find("areaCelebrationTarget")->Position().z, 3) << "half a lap from the start";
    EXPECT_TRUE(Building(0)->GetNode().Find("Celebration"));

    celebration.Hide();
    // Two frames let the director choose its live camera again after the helper has let go.
    Game().RunFrames(2);
    EXPECT_EQ(liveCamera(), "BoardCamera");
    EXPECT_FALSE(Building(0)->GetNode().Find("Celebration"));
}

} // namespace
} // namespace kelmora
