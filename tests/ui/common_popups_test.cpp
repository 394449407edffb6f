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

} // namespace

} // namespace kelmora
