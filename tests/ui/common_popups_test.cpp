#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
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

    /// As a narrow screen's widgets stand at its top: the coin counter and the level widget in a row, and below them a
    /// widget at each side, too little room between those for the bubble at its own width.
    std::vector<Rect> ShowTopWidgets() {
        const char* const widgets[] = {
            R"({"RectTransform":{"AnchoredPosition":[107,377],"SizeDelta":[148,44]},"TooltipKeepOut":{}})",
            R"({"RectTransform":{"AnchoredPosition":[-101,377],"SizeDelta":[164,64]},"TooltipKeepOut":{}})",
            R"({"RectTransform":{"AnchoredPosition":[-149,289],"SizeDelta":[72,84]},"TooltipKeepOut":{}})",
            R"({"RectTransform":{"AnchoredPosition":[149,289],"SizeDelta":[72,84]},"TooltipKeepOut":{}})",
        };
        std::vector<Rect> kept;
        for (const char* widget : widgets) {
            kept.push_back(UiSpace::ScreenRect(Show(widget)->GetRect()));
        }
        return kept;
    }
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

/// The tail as it is drawn: a wedge from its tip to the two corners of its base.
struct DrawnTail {
    Vec2 Tip{0};
    Vec2 Base[2];

    static DrawnTail Of(const Node& tip) {
        const auto corners = tip.Get<RectTransform>()->WorldCorners();
        const auto screen = [&](int i) { return UiSpace::WorldToScreen(tip, corners.at(i)); };
        return {(screen(0) + screen(3)) / 2.0f, {screen(1), screen(2)}};
    }

    Vec2 BaseMiddle() const { return (Base[0] + Base[1]) / 2.0f; }
    float Length() const { return glm::distance(Tip, BaseMiddle()); }
    float Width() const { return glm::distance(Base[0], Base[1]); }

    /// Whether the part of the wedge outside the bubble reaches into the rectangle.
    bool Crosses(const Rect& rect, const Rect& bubble) const {
        constexpr int STEPS = 24;
        for (int i = 0; i <= STEPS; ++i) {
            for (int j = 0; j <= STEPS - i; ++j) {
                const Vec2 sample = Tip + (Base[0] - Tip) * (float(i) / STEPS) + (Base[1] - Tip) * (float(j) / STEPS);
                if (!bubble.Contains(sample) && rect.Contains(sample)) {
                    return true;
                }
            }
        }
        return false;
    }
};

float SharedArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min, b.Min), Vec2(0));
    return size.x * size.y;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return SharedArea(a, b) > 0;
}

/// What a widget shows, inside the band at its edge that a tail may pass over.
Rect ContentOf(const Rect& widget) {
    return {widget.Min + Vec2(8), widget.Size - Vec2(16)};
}

/// A speech bubble's tail: it ends at its point, leaves from inside the bubble and is as wide as its length asks.
void ExpectTailOf(const Node& bubble, Vec2 point, const std::string& what) {
    const DrawnTail tail = DrawnTail::Of(*bubble.Find("Tail/Tip"));
    const Rect shown = UiSpace::ScreenRect(*bubble.Get<RectTransform>());
    EXPECT_NEAR(glm::distance(tail.Tip, point), 0, 0.01f) << what;
    EXPECT_TRUE(shown.Contains(tail.BaseMiddle())) << what << ": the tail leaves from the bubble";
    EXPECT_GE(tail.Width(), std::min(64.0f, tail.Length() / 2) - 0.01f) << what << ": the tail is no needle";
}

TEST_F(CommonPopupsTest, ATooltipStaysOnScreenBendsItsTailAndGoesWithTheNextPress) {
    const auto tooltips = Services::Get<ITooltipService>();
    const Ref<Node> bubble = Find("Bubble");
    tooltips->Show({.Title = "Friend Event", .Description = "Land here", .Position = {150, 300, 0}});
    RunFor(0.3);
    EXPECT_NEAR(UiSpace::ScreenRect(bubble->GetRect()).Min.y, 300, 0.01f);
    ExpectTailOf(*bubble, {150, 300}, "in the open");
    EXPECT_NEAR(DrawnTail::Of(*Find("Tip")).Length(), 20, 0.01f);

    Press(SCREEN_CENTER);
    RunFor(0.05);
    tooltips->Show({.Description = "At the edge", .Position = {385, 300, 0}});
    Release();
    RunFor(0.3);
    EXPECT_EQ(bubble->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(IsShown("Bubble/Title"));
    EXPECT_NEAR(UiSpace::ScreenRect(bubble->GetRect()).Max().x, 380, 0.01f);
    ExpectTailOf(*bubble, {385, 300}, "at the edge, slanted toward it");

    Press(SCREEN_CENTER);
    RunFor(0.2);
    EXPECT_EQ(bubble->Get<CanvasGroup>()->Alpha(), 0);

    // A tile half past the screen's edge is pointed at where it leaves the screen.
    Release();
    tooltips->Show({.Description = "Past the edge", .Position = {-20, 300, 0}});
    RunFor(0.3);
    EXPECT_NEAR(DrawnTail::Of(*Find("Tip")).Tip.x, 1, 0.01f);
}

TEST_F(CommonPopupsTest, ATooltipKeepsClearOfWhatItMustNotCoverAndPointsPastIt) {
    const Ref<Node> widget = Show(
        R"({"RectTransform":{"AnchoredPosition":[0,300],"SizeDelta":[100,80]},"CanvasGroup":{},"TooltipKeepOut":{}})");
    const Rect kept = UiSpace::ScreenRect(widget->GetRect());
    // Left of it, with a gap too narrow for the bubble, as widgets stand in a row at the top of a screen.
    const Ref<Node> neighbour = Show(
        R"({"RectTransform":{"AnchoredPosition":[-150,300],"SizeDelta":[100,80]},"CanvasGroup":{},"TooltipKeepOut":{}})");
    const Rect nextKept = UiSpace::ScreenRect(neighbour->GetRect());
    enum class Bubble { Clear, OverWidget };
    struct Case {
        const char* What;
        Vec2 Point;
        bool IsFaded;
        bool HasNeighbour;
        /// Where the tail's tip ends.
        Vec2 Tip;
        Bubble Stands;
        /// Where no place is clear of them, the tail crosses a widget rather than the bubble cover one.
        bool TailCrosses;
    };
    const Case cases[] = {
        {"far from it, above as ever", {195, 300}, false, false, {195, 300}, Bubble::Clear, false},
        {"just below it, hung below", {195, 670}, false, false, {195, 670}, Bubble::Clear, false},
        {"behind it, below its lower edge", {200, 700}, false, false, {200, kept.Min.y - 4}, Bubble::Clear, false},
        {"faded out, not in the way", {195, 670}, true, false, {195, 670}, Bubble::OverWidget, false},
        {"just above it at the top of the screen, where a tail would cross it, just past its lower edge",
         {kept.Center().x, kept.Max().y + 8},
         false,
         false,
         {kept.Center().x, kept.Min.y - 4},
         Bubble::Clear,
         false},
        {"beside it near the top, slanted past it",
         {kept.Min.x - 16, 790},
         false,
         false,
         {kept.Min.x - 16, 790},
         Bubble::Clear,
         false},
        {"between it and its neighbour near the top, the tail no needle through the gap but over the neighbour's edge",
         {120, 790},
         false,
         true,
         {120, 790},
         Bubble::Clear,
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
        ExpectTailOf(*bubble, c.Tip, c.What);
        const DrawnTail tail = DrawnTail::Of(*Find("Tip"));
        if (!c.IsFaded) {
            EXPECT_EQ(tail.Crosses(kept, shown) || (c.HasNeighbour && tail.Crosses(nextKept, shown)), c.TailCrosses)
                << c.What << ": whether the tail crosses a widget";
        }
        const float covered = SharedArea(shown, kept) + (c.HasNeighbour ? SharedArea(shown, nextKept) : 0);
        EXPECT_EQ(covered > 0, c.Stands == Bubble::OverWidget) << c.What;
        EXPECT_TRUE(shown.Min.y >= 0 && shown.Max().y <= 844) << c.What;
    }

    // Beside it at the screen's edge, and it nearly as tall as the screen, so that the bubble can't stand clear above
    // or below it, nor past its ends: slid away from it, the tail slanted back.
    widget->Get<CanvasGroup>()->SetAlpha(1);
    neighbour->Get<CanvasGroup>()->SetAlpha(0);
    widget->GetRect().SetAnchoredPosition({-130, 0});
    widget->GetRect().SetSizeDelta({100, 800});
    const Rect atEdge = UiSpace::ScreenRect(widget->GetRect());
    const Vec2 beside{atEdge.Max().x + 10, atEdge.Center().y};
    tooltips->Show({.Description = "Land here to draw a Chance card!", .Position = {beside, 0}});
    RunFor(0.3);
    ExpectTailOf(*bubble, beside, "beside a tall widget");
    const Rect shown = UiSpace::ScreenRect(bubble->GetRect());
    EXPECT_FALSE(DrawnTail::Of(*Find("Tip")).Crosses(atEdge, shown));
    EXPECT_GT(shown.Center().x, beside.x + 40);
}

TEST_F(CommonPopupsTest, ATooltipHemmedInByWidgetsNarrowsAndEndsItsTailShortOfAWidgetRatherThanCrossIt) {
    // A point just above the coin counter, at the screen's top: a tail from below would hide the amount, and it ends
    // just below the counter instead.
    const std::vector<Rect> kept = ShowTopWidgets();
    const Vec2 point{264, 834};
    Services::Get<ITooltipService>()->Show({.Description = "Land here and test your skills.", .Position = {point, 0}});
    RunFor(0.3);
    const Ref<Node> bubble = Find("Bubble");
    const Rect shown = UiSpace::ScreenRect(bubble->GetRect());
    ExpectTailOf(*bubble, {point.x, kept.front().Min.y - 4}, "hemmed in");
    for (const Rect& widget : kept) {
        EXPECT_FALSE(Overlaps(shown, widget)) << "the bubble covers the widget at " << widget.Min.x;
        EXPECT_FALSE(DrawnTail::Of(*Find("Tip")).Crosses(ContentOf(widget), shown))
            << "the tail crosses the widget at " << widget.Min.x;
    }
    EXPECT_LT(shown.Size.x, 236);
    EXPECT_TRUE(shown.Min.x >= 0 && shown.Max().x <= 390 && shown.Min.y >= 0);

    // With room again, it is as wide as ever.
    Services::Get<ITooltipService>()->Show(
        {.Description = "Land here and test your skills.", .Position = {195, 300, 0}});
    RunFor(0.3);
    EXPECT_NEAR(UiSpace::ScreenRect(bubble->GetRect()).Size.x, 236, 0.01f);
}

TEST_F(CommonPopupsTest, ALongTailAsksNoMoreDetailOfThePicturesTheBubbleSharesAPageWith) {
    // The tail stretches its art to its length, and asks it for full detail long before the body, drawn at its own
    // size, would: the board's page, or a popup's, must not be uploaded whole for it.
    Texture::SetScreenDensity(1);
    const auto pictureOf = [](std::string_view path) { return Find(path)->Get<Image>()->GetSprite()->GetTexture(); };
    const auto tooltips = Services::Get<ITooltipService>();
    tooltips->Show({.Description = "Land here", .Position = {195, 300, 0}});
    RunFor(0.3);
    const auto body = pictureOf("Bubble/Frame/Body");
    const int halvings = body->Halvings();
    EXPECT_GT(halvings, 0);

    // Beside a widget nearly as tall as the screen, the bubble slid away from it.
    const Ref<Node> widget = Show(
        R"({"RectTransform":{"AnchoredPosition":[-130,0],"SizeDelta":[100,800]},"CanvasGroup":{},"TooltipKeepOut":{}})");
    const Rect kept = UiSpace::ScreenRect(widget->GetRect());
    tooltips->Show(
        {.Description = "Land here to draw a Chance card!", .Position = {kept.Max().x + 10, kept.Center().y, 0}});
    RunFor(0.3);
    EXPECT_GT(DrawnTail::Of(*Find("Tip")).Length(), 40) << "its art drawn at under two texels a unit";
    EXPECT_EQ(pictureOf("Tip")->Halvings(), 0) << "the tail has the detail it is drawn at";
    EXPECT_EQ(body->Halvings(), halvings);
    Texture::SetScreenDensity(0);
}

TEST_F(CommonPopupsTest, ATooltipForATileAmongTheWidgetsAtTheTopStandsNearItAndHidesNoneOfWhatAWidgetShows) {
    // Tiles at the screen's sides, in the narrow gaps between the widgets or behind them, as on a wide screen and, the
    // last three, on a narrower one, where the board lies higher: just above the level widget, just above the coin
    // counter's left end and beside the race widget's foot. A bubble below the widgets with its tail all the way up
    // through one is too far from its tile to be read with it, and the tail hides what the widget shows: it ends below
    // them at the screen's side or just below a widget, or passes beside one over no more than its edge.
    const std::vector<Rect> kept = ShowTopWidgets();
    struct Case {
        const char* Description;
        Vec2 Point;
    };
    const Case cases[] = {
        {"Land here to explore Europe!", {6, 765}},
        {"Match the country to its outline!", {368, 774}},
        {"Land here to test your luck!", {368, 724}},
        {"Land here and explore the world of flags!", {1, 714}},
        {"Get well soon!", {135, 843}},
        {"Answer all questions correctly and share the prize!", {295, 830}},
        {"Land here to draw a Chance card!", {389, 728}},
    };
    const Ref<Node> bubble = Find("Bubble");
    for (const Case& c : cases) {
        Services::Get<ITooltipService>()->Show({.Description = c.Description, .Position = {c.Point, 0}});
        RunFor(0.3);
        const Rect shown = UiSpace::ScreenRect(bubble->GetRect());
        const DrawnTail tail = DrawnTail::Of(*Find("Tip"));
        EXPECT_LE(tail.Length(), 100) << c.Description;
        EXPECT_LT(std::abs(tail.Tip.x - c.Point.x), 30) << c.Description << ": the tail points up the tile's column";
        EXPECT_LE(tail.Tip.y, c.Point.y + 0.01f) << c.Description;
        for (const Rect& widget : kept) {
            EXPECT_FALSE(Overlaps(shown, widget))
                << c.Description << ": the bubble covers the widget at " << widget.Min.x << "," << widget.Min.y;
            EXPECT_FALSE(tail.Crosses(ContentOf(widget), shown))
                << c.Description << ": the tail crosses the widget at " << widget.Min.x << "," << widget.Min.y;
        }
    }
}

} // namespace

} // namespace kelmora
