/*
 * Plays the player popups in a running game: a popup is handed to the popup manager, game time
 * moves on, and the screen is read back as a Sight whose texts, buttons and popups are compared.
 * The waits belong to the checks, since a text or button is expected at a certain moment of an
 * animation. What a popup gives back arrives through callbacks, such as the camera lock event and
 * the string that the profile's close handler extends. The last two tests open no popup and check
 * text helpers and a score row directly.
 */
#include "engine/graphics/sprite.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "frame/events/events.hpp"
#include "player/level_up/level_up_popup_context.hpp"
#include "player/profile/impl/next_level_rewards.hpp"
#include "player/profile/impl/screen_name.hpp"
#include "player/profile/user_profile_popup_context.hpp"
#include "player/scores/score_row.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/player/player_test.hpp"

namespace kelmora {

namespace {

class PlayerPopupsTest : public PlayerGameTest {
protected:
    PlayerPopupsTest() { Start(); }

    // Table counts from zero and levels from one, so entries 1 and 2 are levels 2 and 3, which the
    // popup shows as "Lvl 2" and then "Lvl 3". The 10 and 25 come back on screen as "10/25".
    void ShowLevelUp(RewardAmounts amounts) {
        const auto levels = Services::Get<PlayerLevelRegistry>();
        const RewardsList rewards = RewardBundleExtension::ToRewardsList(RewardBundle::Create(amounts));
        Services::Get<IPopupManager>()->Show(
            std::make_shared<LevelUpPopupContext>(levels->Table[1], levels->Table[2], rewards, 10, 25, true, nullptr),
            true);
    }

    void ShowProfile() {
        const auto context = std::make_shared<UserProfilePopupContext>();
        // Every closed profile adds one piece to Changes, with an empty field for what was not
        // changed. A visit without changes therefore adds "|;".
        context->OnClosed.Add(
            [this](const auto& result) { Changes += result->NewScreenName + "|" + result->NewAvatar + ";"; });
        Services::Get<IPopupManager>()->Show(context, false);
    }

    // Waits add up, also inside one expectation: After(1) followed by After(1.1) looks at 1 and at
    // 2.1 seconds.
    Sight After(double seconds) {
        Game().Wait(seconds);
        return Game().Look();
    }

    std::string Changes;
};

TEST_F(PlayerPopupsTest, ALevelUpTellsOfItsTitleItsRewardsAndTheNewCapacityInTurn) {
    Object listener;
    bool isCameraLocked = false;
    Events::ToggleCameraLock.Add(&listener, [&](bool isLocked) { isCameraLocked = isLocked; });
    ShowLevelUp({.Coins = 15000, .TopUpTickets = true, .IncreaseMaximumTicketsTo = 30});
    EXPECT_TRUE(After(1.6).HasText("Lvl 2"));
    EXPECT_TRUE(After(1).HasText("Lvl 3") && Game().Look().HasText("Sightseer"));
    // The title that was stays as easy to read as the new one.
    EXPECT_EQ(Scenes::Find("OldTitle")->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(After(3).HasText("15K") && Game().Look().HasText("MAX"));
    // The rewards are on screen before any button is, so the way on opens only after this moment.
    EXPECT_TRUE(Game().Look().Buttons.empty());
    Game().TapButton("NextButton", 0.6);
    // The capacity grows from 25 to 30, hence "+5". The top-up then fills the tickets, so "10/25"
    // turns into "30/30".
    EXPECT_TRUE(After(0.8).HasText("10/25") && Game().Look().HasText("+5"));
    EXPECT_TRUE(After(0.8).HasText("30/30"));
    Game().TapButton("CloseArea");
    // The lock is held as long as the popup is: both are still there 1.3 seconds after the tap and
    // both are gone 0.3 seconds later.
    EXPECT_TRUE(After(1.3).HasPopup("LevelUp") && isCameraLocked);
    EXPECT_FALSE(After(0.3).HasPopup("LevelUp") || isCameraLocked);

    // This bundle raises no ticket capacity, so there is no capacity step and NextButton closes
    // the popup at once. The missing "15K" shows that nothing of the first popup's rewards is left
    // over.
    ShowLevelUp({.Coins = 100, .IncreaseMultiplierTo = 2});
    EXPECT_FALSE(After(6).HasText("15K"));
    Scenes::Find("NextButton")->Get<Button>()->Click();
    EXPECT_FALSE(After(0.1).HasPopup("LevelUp"));
}

TEST_F(PlayerPopupsTest, TheProfileHandsBackOnlyWhatThePlayerChanged) {
    Services::Get<IIxUserService>()->UpdateProperty(IxUserProfileProperty::Avatar, "player_avatar_02", true);
    // With 3 Xp the player is halfway to the next level, which the profile shows as "50%".
    SetStat(StatsType::Xp, 3);
    ShowProfile();
    // Before the avatar has loaded.
    Scenes::Find("UserProfilePopup/Backdrop")->Get<Button>()->Click();
    Game().Wait(0.5);

    ShowProfile();
    EXPECT_TRUE(After(1).HasText("50%") && Game().Look().HasText("Next level: Sightseer"));
    Game().TapButton("CopyButton");
    EXPECT_EQ(Platform::Get<IDesktop>()->ClipboardText(), Record().UserId);
    EXPECT_TRUE(After(1).HasText("copied") && !After(1.1).HasText("copied"));
    Game().TapButton("EditButton");
    Game().Wait(0.5);
    // Picking another avatar and then the current one again counts as no change. The typed name is
    // never saved, so this visit must also give "|;".
    Game().TapButton("Avatar5");
    Game().TapButton("Avatar2");
    Scenes::Find<TextField>()->SetText("Unsaved");
    // While the profile is being edited, a tap outside leaves it open. After saving, further down,
    // the same tap closes it.
    Game().Tap({5, 5});
    EXPECT_TRUE(After(0.5).HasPopup("UserProfile"));
    Game().TapButton("CloseButton");
    Game().Wait(0.5);

    // 20 Xp reaches the end of the level table, so progress is full and no next level is named.
    SetStat(StatsType::Xp, 20);
    ShowProfile();
    EXPECT_TRUE(After(1).HasText("100%") && !Game().Look().HasText("Next level"));
    Game().TapButton("EditButton");
    Game().Wait(0.5);
    Game().TapButton("Avatar7");
    Scenes::Find<TextField>()->SetText("");
    Game().TapButton("NameField");
    Game().Type(" Åsa ");
    Game().TapButton("SaveButton");
    EXPECT_FALSE(After(0.5).HasButton("SaveButton"));
    Game().Tap({5, 5});
    Game().Wait(0.5);
    // One piece for each of the three visits. The typed " Åsa " comes back without its outer
    // spaces.
    EXPECT_EQ(Changes, "|;|;Åsa|player_avatar_07;");
}

TEST_F(PlayerPopupsTest, ThePlayerIdKeepsALineOfItsOwnClearOfTheCopyButton) {
    ShowProfile();
    Game().Wait(1);
    const Ref<Text> label = Scenes::Find("PlayerId")->Get<Text>();
    // The prefix is plain ASCII, so its size in bytes is also the index of the first character of
    // the id.
    const int first = static_cast<int>(std::string_view("Player ID: ").size());
    const int last = label->CharacterCount() - 1;
    ASSERT_EQ(label->PlainText().substr(first), Record().UserId);
    // Equal tops of the first and last character mean that the id did not wrap. The smallest font
    // size keeps it from being shrunk until unreadable to get there.
    EXPECT_EQ(label->CharacterRect(first).Min.y, label->CharacterRect(last).Min.y);
    EXPECT_GE(label->FittedFontSize(), 12);
    // Character rectangles are local to the label, while the button's corners are in world space,
    // so the end of the id is converted before the two are compared.
    const float idEnd = label->GetNode().TransformPoint(Vec3(label->CharacterRect(last).Max().x, 0, 0)).x;
    const auto button = Scenes::Find("CopyButton")->GetRect().WorldCorners();
    EXPECT_LT(idEnd, std::ranges::min(button, {}, [](Vec3 corner) { return corner.x; }).x);
}

TEST(ProfileTextsTest, NamesLoseWhatIsInvisibleAndAmountsTheirHundreds) {
    EXPECT_EQ(SanitizeScreenName(" \u200B\u2800 ", "old"), "old");
    // Outer spaces are trimmed before invisible characters are dropped. Here the zero-width space
    // at the end shields the two spaces before it, which stay; in the next case the spaces come
    // last and go.
    EXPECT_EQ(SanitizeScreenName("a\u00ADb  \u200B", "old"), "ab  ");
    EXPECT_EQ(SanitizeScreenName("\u3000ab\u200B  ", "old"), "ab");
    EXPECT_EQ(NextLevelRewards::AmountToString(1000), "1000");
    EXPECT_EQ(NextLevelRewards::AmountToString(1500), "1K");
}

TEST_F(PlayerTest, AScoreRowWritesEachKindOfResultAndForgetsTheLastPlayersPicture) {
    using enum EventResultType;
    const auto row = Place<ScoreRow>("scores/row");
    const auto avatar = Find("ScoreRow/Avatar")->Get<Image>();
    // Read before the first context is set, because later contexts replace the picture.
    const auto placeholder = avatar->GetSprite();
    PlayerScore score{.ScreenName = "Ann", .Result = 12345, .AvatarSprite = Resources().Get<Sprite>("kit/coin")};
    // One result, 12345, is written in four ways by the same reused row: as milliseconds cut to
    // hundredths, as kilometres, shortened to thousands, and not at all.
    for (const auto [type, text, hasIcon] : {std::tuple{TimeQuiz, "12.34 s", true},
                                             {DistanceQuiz, "12345 km", false},
                                             {GlobetrotterEvent, "12.3K", true},
                                             {MapQuiz, "", false}}) {
        row->SetContext(std::make_shared<ScoreRowContext>(&score, type, 3));
        EXPECT_EQ(TextOf("ScoreRow/Score"), text);
        EXPECT_EQ(IsShown("ScoreRow/ScoreIcon"), hasIcon);
    }
    EXPECT_EQ(avatar->GetSprite(), score.AvatarSprite);
    // A row without a score must fall back to the placeholder rather than keep Ann's picture.
    row->SetContext(std::make_shared<ScoreRowContext>(nullptr, TimeQuiz, 1));
    EXPECT_EQ(avatar->GetSprite(), placeholder);
}

} // namespace

} // namespace kelmora
