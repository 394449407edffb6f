/*
 * Places the player info and wallet widgets on a canvas in the running game and drives them
 * through stored stats, raised events and popup answers. A level rise is stored first, celebrated
 * only when a board upgrade animation finishes or the game starts again, and paid once per level.
 * The tests follow that path through several widgets, a hidden canvas, a quit and a restored save
 * file. The wallet test checks the shown number against time, because it counts towards the stored
 * value and holds still while coins fly.
 */
#include "engine/assets/asset_library.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/image.hpp"
#include "frame/events/events.hpp"
#include "frame/services/services.hpp"
#include "player/profile/user_profile_popup_context.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/support/game_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"
#include "ui/widgets/player_info_widget.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

namespace {

class WidgetsTest : public GameTest {
protected:
    // The first scene is chosen before Game() is first used. The canvas comes from the game's
    // resources, so it is made only after the start has got as far as logging "device_info".
    WidgetsTest() {
        Launch.FirstScene = "Test";
        Game().WaitUntil([this] { return Logged.Has("device_info"); });
        Canvas = Resources().Get<Template>("kit/canvas")->Instantiate();
    }

    /// Initialised twice, as some screens do.
    template <class T>
    Ref<T> Place(std::string_view key) {
        const Ref<T> widget = Resources().Get<Template>(key)->Instantiate<T>(Canvas);
        // If the second call subscribed the widget again, a rise would be celebrated or paid
        // twice, which the tests below would notice.
        widget->Initialise();
        widget->Initialise();
        return widget;
    }

    static ServiceRef<IPopupManager> Popups() { return Services::Get<IPopupManager>(); }
    static int Stat(StatsType type) { return Services::Get<IProgressionService>()->Get()->Value(type); }
    // Set changes the record that the service hands out; passing the same record to Update then
    // puts the change through the service, as game code would.
    static void Store(StatsType type, int value) {
        const auto progression = Services::Get<IProgressionService>();
        progression->Get()->Set(type, value);
        progression->Update(progression->Get());
    }
    static std::string TextOf(const Ref<Component>& widget) { return widget->GetNode().GetInChildren<Text>()->Value(); }

    Ref<Node> Canvas;
};

TEST_F(WidgetsTest, EachRealRiseIsCelebratedAndPaidOnceHoweverManyWidgetsListen) {
    const auto first = Place<PlayerInfoWidget>("widgets/player_info");
    const auto second = Place<PlayerInfoWidget>("widgets/player_info");
    const auto levels = Services::Get<PlayerLevelRegistry>()->Table;
    const int coins = Stat(StatsType::Coins);

    // An event without a stored rise, even when an upgrade animation finishes after it, must not
    // open a popup.
    Services::Get<IProgressionService>()->StatsChanged.Raise({StatsType::Level, 1});
    Events::Board::UpgradeAnimationFinished.Raise("0_0");
    EXPECT_FALSE(Popups()->IsAnyPopupActive());

    // Rows 1 and 2 of the table belong to levels 2 and 3, so these are two separate rises from
    // level 1. The stat changes at once, while the widget's text and the coins wait for the
    // animation to finish.
    Store(StatsType::Xp, levels[1]->Xp);
    Store(StatsType::Xp, levels[2]->Xp);
    EXPECT_EQ(Stat(StatsType::Level), 3);
    EXPECT_EQ(TextOf(first), "level 1");
    EXPECT_EQ(Stat(StatsType::Coins), coins);

    Events::Board::UpgradeAnimationFinished.Raise("0_1");
    EXPECT_EQ(TextOf(first) + TextOf(second), "level 3level 3");
    // The rises are celebrated one after the other, and each is paid by the time its popup is up.
    // If the rows paid 100 and 150, the coins would be 100 above the start at the first popup and
    // 250 at the second. Payment by both widgets would break these sums.
    int paid = 0;
    for (const int row : {1, 2}) {
        ASSERT_TRUE(Popups()->IsPopupActive(PopupType::LevelUp));
        ASSERT_GT(levels[row]->Rewards->BaseCoins(), 0);
        paid += levels[row]->Rewards->BaseCoins();
        EXPECT_EQ(Stat(StatsType::Coins), coins + paid);
        Popups()->Hide(PopupType::LevelUp, nullptr);
        Game().Wait(0.1);
    }
    // Both rises are used up, so a further finished animation finds nothing to celebrate.
    Events::Board::UpgradeAnimationFinished.Raise("0_2");
    EXPECT_FALSE(Popups()->IsAnyPopupActive());
}

// The popup shows the avatar that the widget shows, which the popup's own art does not name. While the heads-up display
// is hidden for long, as it is through a purchase, the board lets that picture go; the rise readies it again.
TEST_F(WidgetsTest, ARisesFirstFrameDrawsTheAvatarWithoutDecodingIt) {
    const auto widget = Place<PlayerInfoWidget>("widgets/player_info");
    const Ref<Image> avatar = widget->GetNode().Find("Face/Ring/Avatar")->Get<Image>();
    Game().Wait(1);
    Game().Frames(2);
    const std::shared_ptr<Texture> picture = avatar->GetSprite()->GetTexture();
    // Hiding the canvas keeps the avatar from being drawn, which lets its picture count as unused.
    Canvas->SetActive(false);
    // Turns the patience plus one second into frames. With a patience of 4 s and frames of 0.05 s
    // it would be 100. The extra second makes up for the fraction that the cast cuts off.
    Game().Frames(static_cast<int>((PictureUse::UNUSED_PATIENCE + 1) / Driver::FRAME_SECONDS));
    ASSERT_FALSE(picture->IsLoaded());

    // The rise is stored while the canvas is still hidden. The second that follows is the time in
    // which the picture can be readied before the popup needs it.
    Store(StatsType::Xp, Services::Get<PlayerLevelRegistry>()->Table[1]->Xp);
    Game().Wait(1);
    Events::Board::UpgradeAnimationFinished.Raise("0_0");
    ASSERT_TRUE(Popups()->IsPopupActive(PopupType::LevelUp));
    // Read after the popup opens and before its first frame, so the comparison covers just that
    // frame.
    const int64_t decodes = Texture::MainThreadDecodes();
    Game().Frames(1);
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);
    EXPECT_EQ(picture->GetResidency(), Residency::Resident);
}

TEST_F(WidgetsTest, RisesThatAQuitOrAKillCutOffAreCelebratedAndPaidOnceAtTheNextStart) {
    const auto levels = Services::Get<PlayerLevelRegistry>()->Table;
    const int coins = Stat(StatsType::Coins);
    // Coins add up over both rises, whereas the ticket capacity is a target value, so the higher
    // row's figure alone is expected. The assertion below makes sure that it differs from the
    // present one, or the later check would prove nothing.
    const int paid = levels[1]->Rewards->BaseCoins() + levels[2]->Rewards->BaseCoins();
    const int capacity = levels[2]->Rewards->IncreaseMaximumTicketsTo();
    ASSERT_GT(capacity, Stat(StatsType::MaxTickets));
    Place<PlayerInfoWidget>("widgets/player_info");
    // Two rises at once, saved as a landmark's purchase saves them; a kill would leave the file as it is now.
    Store(StatsType::Xp, levels[2]->Xp);
    Services::Get<IProgressionService>()->Save();
    const Files::Path file = Launch.Home / "data" / "kelmora_progression.json";
    // Has to be read before the game stops, as the file must hold the state from before any
    // celebration.
    const std::string killedOn = Files::ReadText(file).value();

    // Stops and starts the game, then closes the popups that appear. For a kill the old file is
    // put back after the stop, so that nothing written while stopping can replace it, and before
    // the start that reads it.
    const auto startAgain = [&](bool isKilled) {
        StopGame();
        if (isKilled) {
            Files::Replace(file, killedOn);
        }
        // The log keeps lines from earlier starts, so the wait is for one more than before, not
        // for the text itself.
        const int starts = Logged.Count("device_info");
        RestartGame();
        Game().WaitUntil([&] { return Logged.Count("device_info") > starts; });
        Canvas = Resources().Get<Template>("kit/canvas")->Instantiate();
        Place<PlayerInfoWidget>("widgets/player_info");
        Game().Wait(1);
        // Closes at most two popups and stops early when none is up. A third one would still be
        // active afterwards and fail the check.
        for (int rise = 0; rise < 2 && Popups()->IsPopupActive(PopupType::LevelUp); ++rise) {
            Popups()->Hide(PopupType::LevelUp, nullptr);
            Game().Wait(0.5);
        }
        EXPECT_FALSE(Popups()->IsAnyPopupActive());
        EXPECT_EQ(Stat(StatsType::Coins), coins + paid);
        EXPECT_EQ(Stat(StatsType::MaxTickets), capacity);
        EXPECT_EQ(Stat(StatsType::Level), 3);
    };
    EXPECT_FALSE(Popups()->IsAnyPopupActive());
    // The first start celebrates both rises, and the second must add nothing. The third begins
    // from the file without the payment, so it pays again but ends at the same totals.
    startAgain(false);
    startAgain(false);
    startAgain(true);
}

TEST_F(WidgetsTest, WhatTheProfilePopupChangedIsStoredAndShown) {
    const auto widget = Place<PlayerInfoWidget>("widgets/player_info");
    const auto users = Services::Get<IIxUserService>();
    const std::string name = users->Get()->ScreenName;
    const auto result = std::make_shared<UserProfilePopupResult>();
    // A blank name must not replace the old one. The avatar is picked to differ from the present
    // one, as otherwise the last check could pass without any change.
    result->NewScreenName = " ";
    result->NewAvatar = users->Get()->Avatar == "player_avatar_03" ? "player_avatar_04" : "player_avatar_03";

    // The null answer stands for a popup closed without a result. It comes first, so the widget
    // must survive it and still open the popup for the real answer.
    for (const auto& answer : {std::shared_ptr<UserProfilePopupResult>(), result}) {
        Game().Wait(1);
        widget->GetNode().Get<Button>()->Click();
        ASSERT_TRUE(Popups()->IsPopupActive(PopupType::UserProfile));
        Popups()->Hide(PopupType::UserProfile, answer);
    }
    Game().Wait(0.5);
    EXPECT_EQ(users->Get()->ScreenName, name);
    EXPECT_EQ(widget->GetNode().Find("Avatar")->Get<Image>()->GetSprite()->Name(), result->NewAvatar);
}

TEST_F(WidgetsTest, TheWalletCountsWaitsForFlyingCoinsAndResumesWhenTheirFlightIsCutShort) {
    Store(StatsType::Coins, 0);
    const auto wallet = Place<WalletWidget>("widgets/wallet");
    const auto rewards = Services::Get<IRewardService>();
    rewards->Setup(wallet->GetCoinTarget(), {}, {}, {});

    Store(StatsType::Coins, 4000);
    Game().Wait(0.25);
    // At 0.25 s the number is on its way from 0 to 4000: "2 750" matches, while "0" and "4 000" do
    // not.
    EXPECT_THAT(TextOf(wallet), testing::MatchesRegex("[23] ..."));
    rewards->ProcessReward(RewardBundle::Create({.Coins = 5000}), true, false);
    Game().Wait(0.5);
    // The 5000 are on the way, but the text stays at the old sum while they fly. Cancelling the
    // flight brings it to 4000 + 5000 at once, with no frame in between.
    EXPECT_EQ(TextOf(wallet), "4 000");
    rewards->CancelRewardAnimations();
    EXPECT_EQ(TextOf(wallet), "9 000");

    // Counting also works downwards, and 0.6 s is enough to arrive at the exact value.
    Store(StatsType::Coins, 12);
    Game().Wait(0.6);
    EXPECT_EQ(TextOf(wallet), "12");
}

} // namespace

} // namespace kelmora
