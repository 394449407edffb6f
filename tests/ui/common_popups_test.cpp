#include "engine/graphics/sprite.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_space.hpp"
#include "tests/ui/screens_test.hpp"
#include "ui/common_popups/force_update_popup_context.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

namespace {

using Info = GeneralInfoPopupContext;

struct SlowPictures final : IInfoPopupImageAssetService, Object {
    SpriteTask LoadSpriteForInfoType(InfoImageType) override {
        co_await Wait::Seconds(1);
        if (Fails) {
            throw std::runtime_error("torn");
        }
        co_return Resources().Get<Sprite>("kit/coin");
    }

    bool Fails = false;
};

class CommonPopupsTest : public ScreensTest {
protected:
    CommonPopupsTest() { InstallPopups(); }

    void Open(std::shared_ptr<IPopupContext> context, double seconds = 0.6) {
        Popups()->Show(std::move(context), true);
        RunFor(seconds);
    }
    static void HideInfo() { Popups()->Hide(PopupType::GeneralInfo, nullptr); }
};

TEST_F(CommonPopupsTest, AMessageOpensAnewEachTimeAndItsCallbackDecidesWhetherItCloses) {
    Open(Info::CreateShopPurchaseFailedPopup({}));
    EXPECT_EQ(TextOf("GeneralInfoPopup/Ribbon"), "Purchase failed");
    Tap(Find("ActionButton"));
    EXPECT_TRUE(Popups()->IsAnyPopupActive());
    Tap(Find("CloseButton"));
    EXPECT_FALSE(IsShown("GeneralInfoPopup"));

    Open(Info::CreateNoStoragePopup([this] {
             HideInfo();
             Heard += "got it ";
         }),
         0.05);
    EXPECT_LT(Find("GeneralInfoPopup")->Get<CanvasGroup>()->Alpha(), 1);
    RunFor(0.5);
    EXPECT_EQ(Find("GeneralInfoPopup")->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(IsShown("CloseButton") || IsShown("Picture"));
    Tap(Find("ActionButton"));
    EXPECT_EQ(Heard, "got it ");
}

TEST_F(CommonPopupsTest, ALatePictureReachesOnlyItsOwnMessageAndAFailedOneIsLeftOut) {
    const auto pictures = std::make_shared<SlowPictures>();
    Open(Info::CreateNoNetworkPopup({}, pictures), 1.1);
    EXPECT_TRUE(Find("Picture")->Get<Image>()->IsActiveAndEnabled());
    HideInfo();

    Open(Info::CreateNoNetworkPopup({}, pictures));
    HideInfo();
    Open(Info::CreateEndOfContentPopup({}));
    EXPECT_FALSE(IsShown("Picture"));
    HideInfo();

    pictures->Fails = true;
    Open(Info::CreateNoNetworkPopup({}, pictures), 1.1);
    EXPECT_FALSE(IsShown("Picture"));
    EXPECT_TRUE(Logged.Has("Failed to load image: torn"));
}

TEST_F(CommonPopupsTest, TheUpdateButtonOpensThePlatformsStoreAndThePopupStays) {
    Open(std::make_shared<ForceUpdatePopupContext>());
    EXPECT_EQ(TextOf("Subtitle"), "Update the app in the Google Play Store to continue");
    Tap(Find("UpdateButton"));
    Platform::Get<AppInfo>()->Device = DevicePlatform::Ios;
    Tap(Find("UpdateButton"));
    EXPECT_THAT(Desktop->Opened, testing::ElementsAre(testing::EndsWith("android"), testing::EndsWith("ios")));
    EXPECT_TRUE(Popups()->IsPopupActive(PopupType::ForceUpdate));
}

TEST_F(CommonPopupsTest, ATooltipStaysOnScreenBendsItsTailAndGoesWithTheNextPress) {
    const auto tooltips = Services::Get<ITooltipService>();
    const Ref<Node> bubble = Find("Bubble");
    tooltips->Show({.Title = "Friend Event", .Description = "Land here", .Position = {150, 300, 0}});
    RunFor(0.3);
    EXPECT_NEAR(UiSpace::ScreenRect(bubble->GetRect()).Min.y, 300, 0.01f);
    EXPECT_NEAR(glm::distance(UiSpace::ScreenPosition(*Find("Tip")), Vec2(150, 300)), 0, 0.01f);

    Press(SCREEN_CENTER);
    RunFor(0.05);
    tooltips->Show({.Description = "At the edge", .Position = {385, 300, 0}});
    Release();
    RunFor(0.3);
    EXPECT_EQ(bubble->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(IsShown("Bubble/Title"));
    EXPECT_NEAR(UiSpace::ScreenRect(bubble->GetRect()).Max().x, 380, 0.01f);
    EXPECT_FLOAT_EQ(Find("Tail")->LocalPosition().x, 70);

    Press(SCREEN_CENTER);
    RunFor(0.2);
    EXPECT_EQ(bubble->Get<CanvasGroup>()->Alpha(), 0);
}

TEST_F(CommonPopupsTest, ATooltipKeepsClearOfWhatItMustNotCoverAndPointsPastIt) {
    const Ref<Node> widget = Show(
        R"({"RectTransform":{"AnchoredPosition":[0,300],"SizeDelta":[100,80]},"CanvasGroup":{},"TooltipKeepOut":{}})");
    const Rect kept = UiSpace::ScreenRect(widget->GetRect());
    // Left of it, with a gap too narrow for the bubble, as widgets stand in a row at the top of a screen.
    const Ref<Node> neighbour = Show(
        R"({"RectTransform":{"AnchoredPosition":[-150,300],"SizeDelta":[100,80]},"CanvasGroup":{},"TooltipKeepOut":{}})");
    const Rect nextKept = UiSpace::ScreenRect(neighbour->GetRect());
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
    };
    struct Case {
        const char* What;
        Vec2 Point;
        bool IsFaded;
        bool HasNeighbour;
        /// Where the tail's tip ends.
        Vec2 Tip;
        bool IsClear;
    };
    const Case cases[] = {
        {"far from it, above as ever", {195, 300}, false, false, {195, 300}, true},
        {"just below it, hung below", {195, 670}, false, false, {195, 670}, true},
        {"behind it, below its lower edge", {200, 700}, false, false, {200, kept.Min.y - 4}, true},
        {"faded out, not in the way", {195, 670}, true, false, {195, 670}, false},
        {"between it and its neighbour near the top, below both with a long tail",
         {120, 790},
         false,
         true,
         {120, 790},
         true},
    };
    const auto tooltips = Services::Get<ITooltipService>();
    const Ref<Node> bubble = Find("Bubble");
    for (const Case& c : cases) {
        widget->Get<CanvasGroup>()->SetAlpha(c.IsFaded ? 0 : 1);
        neighbour->Get<CanvasGroup>()->SetAlpha(c.HasNeighbour ? 1 : 0);
        tooltips->Show({.Description = "Land here to draw a Chance card!", .Position = {c.Point, 0}});
        RunFor(0.3);
        const Rect shown = UiSpace::ScreenRect(bubble->GetRect());
        const Ref<Node> tip = Find("Tip");
        EXPECT_NEAR(glm::distance(UiSpace::ScreenPosition(*tip), c.Tip), 0, 0.01f) << c.What;
        EXPECT_TRUE(overlaps(UiSpace::ScreenRect(tip->GetRect()), shown)) << c.What << ": the tail reaches the bubble";
        EXPECT_EQ(overlaps(shown, kept) || (c.HasNeighbour && overlaps(shown, nextKept)), !c.IsClear) << c.What;
        EXPECT_TRUE(shown.Min.y >= 0 && shown.Max().y <= 844) << c.What;
    }

    // Beside it at the screen's edge, and it nearly as tall as the screen, so that the bubble can't stand clear above
    // or below it, nor past its ends: slid away as far as the tail reaches.
    widget->Get<CanvasGroup>()->SetAlpha(1);
    neighbour->Get<CanvasGroup>()->SetAlpha(0);
    widget->GetRect().SetAnchoredPosition({-130, 0});
    widget->GetRect().SetSizeDelta({100, 800});
    const Rect atEdge = UiSpace::ScreenRect(widget->GetRect());
    const Vec2 beside{atEdge.Max().x + 10, atEdge.Center().y};
    tooltips->Show({.Description = "Land here to draw a Chance card!", .Position = {beside, 0}});
    RunFor(0.3);
    EXPECT_NEAR(glm::distance(UiSpace::ScreenPosition(*Find("Tip")), beside), 0, 0.01f);
    EXPECT_FLOAT_EQ(Find("Tail")->LocalPosition().x, -70);
}

} // namespace

} // namespace kelmora
