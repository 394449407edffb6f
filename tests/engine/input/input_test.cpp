#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/input/raycast.hpp"
#include "engine/input/screen_inspection.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class PointerDiary final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerHoverHandler {
public:
    std::string Take() { return std::exchange(_entries, ""); }

private:
    void OnPointerDown(const PointerEvent&) override { _entries += "down "; }
    void OnPointerUp(const PointerEvent&) override { _entries += "up "; }
    void OnPointerClick(const PointerEvent&) override { _entries += "click "; }
    void OnPointerEnter(const PointerEvent&) override { _entries += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _entries += "exit "; }

    std::string _entries;
    KELMORA_COMPONENT(PointerDiary)
};

class InputTest : public UiTest {
protected:
    static std::string HitsAt(Vec2 point, LayerMask layers = LayerMask::All()) {
        std::string names;
        for (const Ref<Node>& node : Raycast::AllUi(point, layers)) {
            names += node->Name() + ' ';
        }
        return names;
    }
};

TEST_F(InputTest, EventsRiseFromTheHitToTheNearestHandlerInOrder) {
    const auto diary = Show(R"({"RectTransform":{},"PointerDiary":{},"children":[
        {"RectTransform":{"AnchoredPosition":[0,200]},"Image":{"TakesTaps":true}}]})")
                           ->Get<PointerDiary>();

    Press(SCREEN_CENTER + Vec2(0, 200));
    MoveTo(SCREEN_CENTER);
    Release();
    EXPECT_EQ(diary->Take(), "enter down up click exit ");

    Press(SCREEN_CENTER);
    MoveTo({1, 1});
    Release();
    EXPECT_EQ(diary->Take(), "enter down exit up ");

    Press({1, 1});
    MoveTo(SCREEN_CENTER);
    Release();
    EXPECT_EQ(diary->Take(), "enter exit ");

    Press(SCREEN_CENTER);
    Input::FeedPointerCancel();
    RunFrames();
    EXPECT_EQ(diary->Take(), "enter down exit up ");
}

TEST_F(InputTest, RaycastsFollowTheDrawingOrderAndSkipWhatCannotBeHit) {
    Show(R"({"RectTransform":{},"children":[
        {"name":"Raised","RectTransform":{},"Canvas":{"SortOrder":1},"Button":{}},
        {"name":"First","layer":"Default","RectTransform":{},"Image":{"TakesTaps":true,"Color":"#00000000"}},
        {"name":"Picture","RectTransform":{},"Image":{}},
        {"name":"Shrunk","scale":[0,0,0],"RectTransform":{},"Button":{}},
        {"name":"Ignored","layer":"IgnoreRaycast","RectTransform":{},"Button":{}},
        {"RectTransform":{"AnchoredPosition":[60,0]},"Mask":{},"children":[
            {"name":"Masked","RectTransform":{"SizeDelta":[300,300]},"Button":{}}]}]})");
    Show(R"({"name":"Turned","rotation":[0,0,90],"RectTransform":{"SizeDelta":[300,10]},"Button":{}})");

    EXPECT_EQ(HitsAt(SCREEN_CENTER), "Raised Turned First ");
    EXPECT_EQ(HitsAt(SCREEN_CENTER + Vec2(20, 0), {Layer::UI}), "Raised Masked ");
    EXPECT_EQ(HitsAt(SCREEN_CENTER + Vec2(0, 140)), "Turned ");
}

TEST_F(InputTest, TapsReachWorldCanvasesAndThenColliders) {
    Build(R"({"position":[0,0,-10],"Camera":{"IsMain":true}})");
    const auto tile = Build(R"({"name":"Tile","PointerDiary":{},"children":[{"BoxCollider":{"Size":[4,4,1]}}]})");
    Build(R"({"name":"Label","position":[0,0,-2],"scale":[0.01,0.01,0.01],"RectTransform":{},
        "Canvas":{"Mode":"World"},"Button":{},"Text":{"Value":"Go"}})");

    Tap(SCREEN_CENTER);
    EXPECT_TRUE(Raycast::IsPointerOverUi());
    EXPECT_EQ(tile->Get<PointerDiary>()->Take(), "");

    const std::vector<TapTarget> targets = InspectScreen().TapTargets;
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].Label, "Go");
    Tap(targets[0].Point);
    EXPECT_FALSE(Raycast::IsPointerOverUi());
    EXPECT_EQ(tile->Get<PointerDiary>()->Take(), "enter down up click exit ");
}

TEST_F(InputTest, InspectionListsOnlyWhatCanBeReadAndTapped) {
    Show(R"({"name":"Hidden","RectTransform":{},"Button":{},"Text":{"Value":"Under the card"}})");
    Show(R"({"RectTransform":{"SizeDelta":[300,300]},"Image":{"TakesTaps":true},"children":[
        {"RectTransform":{},"Text":{"Value":"<b>Title</b>"}},
        {"RectTransform":{"AnchoredPosition":[0,2]},"Text":{"Value":"Title"}},
        {"RectTransform":{},"CanvasGroup":{"Alpha":0},"Text":{"Value":"Faded"}},
        {"RectTransform":{"AnchoredPosition":[900,0]},"Button":{},"Text":{"Value":"Off screen"}},
        {"RectTransform":{},"Mask":{},"children":[
            {"RectTransform":{"AnchoredPosition":[0,-200]},"Text":{"Value":"Scrolled away"}}]},
        {"RectTransform":{},"Button":{"Interactable":false}},
        {"name":"Ok","RectTransform":{"AnchoredPosition":[0,100]},"Button":{},"Text":{"Value":"OK"}},
        {"RectTransform":{"AnchoredPosition":[0,120]},"Image":{"Color":"#00000080","TakesTaps":true}}]})");

    const ScreenContents contents = InspectScreen();
    EXPECT_THAT(contents.Texts, ElementsAre("Title", "OK"));
    ASSERT_EQ(contents.TapTargets.size(), 1u);
    EXPECT_EQ(contents.TapTargets[0].Label, "OK");
    EXPECT_EQ(Raycast::Top(contents.TapTargets[0].Point)->Name(), "Ok");
}

TEST_F(InputTest, PressAndReleaseInOneFrameBothCountAndQuickTapsAreCounted) {
    std::vector<int> tapCounts;
    int swipes = 0;
    Input::OnFinger().Tap.Add([&](const Finger& finger) { tapCounts.push_back(finger.TapCount); });
    Input::OnFinger().Swipe.Add([&] { ++swipes; });

    Input::FeedPointerDown({5, 5});
    Input::FeedPointerUp({5, 5});
    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::TouchCount(), 1);
    RunFrames();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased() || Input::TouchCount() > 0);

    Tap({5, 5});
    Press({5, 5});
    RunFor(1);
    EXPECT_NEAR(Input::Fingers()[0].Age, 1, 0.01);
    Release();
    Tap({5, 5});
    Press({5, 5});
    MoveTo({105, 5});
    EXPECT_EQ(Input::ScaledFingerDelta(), Vec2(100, 0));
    Release();
    EXPECT_THAT(tapCounts, ElementsAre(1, 2, 1));
    EXPECT_EQ(swipes, 1);
}

TEST_F(InputTest, SecondFingerNeverMovesThePointerAndIsIgnoredWithoutMultiTouch) {
    Press({5, 5});
    for (const bool isMultiTouch : {false, true}) {
        Input::SetMultiTouchEnabled(isMultiTouch);
        Input::FeedPointerDown({50, 50}, 1);
        Input::FeedPointerUp({60, 60}, 1);
        RunFrames();
        EXPECT_EQ(Input::TouchCount(), isMultiTouch ? 2 : 1);
        EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
        EXPECT_TRUE(Input::IsPointerHeld() && !Input::WasPointerReleased());
    }
}

} // namespace
} // namespace kelmora
