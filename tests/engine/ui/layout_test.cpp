/*
 * Checks where layout components put their children, and when they run again. Most tests build a
 * tree from JSON, change something, let frames pass or rebuild at once, and compare positions as
 * text through one helper. The last two tests leave layouts for the canvas itself, and check that
 * its size and its conversions between screen, local and world space fit the window or the camera.
 */
#include "engine/graphics/screen.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout/aspect_fitter.hpp"
#include "engine/ui/layout/flow_layout.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/ui_space.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

/// Each child's "x,y wxh", from its parent's top left corner.
std::string Places(const Ref<Node>& parent) {
    std::string places;
    const Rect& whole = parent->GetRect().LocalRect();
    for (const Ref<Node>& child : parent->Children()) {
        const Rect& own = child->GetRect().LocalRect();
        // A local rectangle is relative to its node's pivot, so the child's position is added to
        // reach the parent's space. There y grows upwards, and the subtraction from the parent's
        // top below turns it into a distance downwards.
        const Vec2 corner = Vec2(child->LocalPosition()) + Vec2(own.Min.x, own.Max().y);
        // Asks for the child's own flag, so children of an inactive parent are still listed, which
        // the aspect fitter test relies on.
        if (child->ActiveSelf()) {
            places += fmt::format("{},{} {}x{}; ", RoundToInt(corner.x - whole.Min.x),
                                  RoundToInt(whole.Max().y - corner.y), RoundToInt(own.Size.x), RoundToInt(own.Size.y));
        }
    }
    return places;
}

// The children differ in what could mislead a layout: A has its pivot in a corner, Off is inactive
// and must take no room, and B prefers a width of 100 although its rectangle is 40 wide.
std::string Group(std::string_view components) {
    return fmt::format(R"({{"RectTransform":{{"SizeDelta":[200,100]}},{},"children":[
        {{"name":"A","RectTransform":{{"SizeDelta":[60,20],"Pivot":[0,1]}}}},
        {{"name":"Off","active":false,"RectTransform":{{}}}},
        {{"name":"B","RectTransform":{{"SizeDelta":[40,40]}},"LayoutElement":{{"MinWidth":20,"PreferredWidth":100}}}},
        {{"name":"C","RectTransform":{{"SizeDelta":[80,10]}}}}]}})",
                       components);
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // In the first row the widths 60, 40 and 80 and two gaps of 5 make 190, so centring starts at
    // 5. With Fill, 190 remain after the gaps; B's preferred 100 comes off, and the other 90 are
    // shared as 30 each, which gives 30, 130 and 30. In the first flow, A and B take 170 with
    // their gap, so C no longer fits into 200 and wraps. The lines are 40 and 10 high with 20
    // between them, so they start at 15.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("RowLayout":{"Spacing":5})", "5,40 60x20; 70,30 40x40; 115,45 80x10; "},
        {R"("RowLayout":{"Align":"BottomRight","Padding":[1,2,3,4],"Reverse":true})",
         "137,76 60x20; 97,56 40x40; 17,86 80x10; "},
        {R"("RowLayout":{"ChildWidth":"Preferred"})", "0,40 60x20; 60,30 60x40; 120,45 80x10; "},
        {R"("RowLayout":{"ChildWidth":"Fill","ChildHeight":"Fill","Spacing":5})",
         "0,0 30x100; 35,0 130x100; 170,0 30x100; "},
        {R"("ColumnLayout":{"Align":"TopLeft","Spacing":2,"ChildWidth":"Preferred"})",
         "0,0 60x20; 0,22 100x40; 0,64 80x10; "},
        {R"("GridLayout":{"CellSize":[50,30],"Spacing":10,"Columns":2,"StartCorner":"BottomLeft"})",
         "45,55 50x30; 105,55 50x30; 45,15 50x30; "},
        {R"("GridLayout":{"CellSize":[95,30],"Spacing":10,"Align":"TopLeft"})", "0,0 95x30; 105,0 95x30; 0,40 95x30; "},
        {R"("FlowLayout":{"Spacing":[10,20]})", "15,25 60x20; 85,15 100x40; 60,75 80x10; "},
        {R"("FlowLayout":{"StartAxis":"Vertical","Align":"TopLeft","Spacing":[0,20]})",
         "0,0 60x20; 0,40 100x40; 100,0 80x10; "},
    };
    for (const auto& [components, places] : cases) {
        EXPECT_EQ(Places(Show(Group(components))), places) << components;
    }
}

TEST_F(LayoutTest, RunsAgainOnChangesAndActivationButNotOnAMove) {
    const auto row = Show(Group(R"("RowLayout":{"Align":"TopLeft"})"));
    // Moving a child does not wake the layout, so C stays where it was put: its centre at 40
    // across and 55 down gives the corner 0,50. Switching the row off and on then puts it back in
    // line.
    row->Find("C")->GetRect().SetAnchoredPosition({40, -55});
    RunFrames(2);
    EXPECT_EQ(Places(row), "0,0 60x20; 60,0 40x40; 0,50 80x10; ");

    row->SetActive(false);
    row->SetActive(true);
    RunFrames();
    EXPECT_EQ(Places(row), "0,0 60x20; 60,0 40x40; 100,0 80x10; ");

    row->Find("A")->GetRect().SetWidth(10);
    RunFrames();
    EXPECT_EQ(Places(row), "0,0 10x20; 10,0 40x40; 50,0 80x10; ");

    row->Find("B")->Destroy();
    // Rebuilds without a frame in between, so the destroyed B must already be out of the count for
    // C to move up to A's right edge at 10.
    Layout::RebuildNow(*row);
    EXPECT_EQ(row->Find("C")->GetRect().OffsetMin().x, 10);
}

TEST_F(LayoutTest, NestedFittersFollowATextAlsoWhileInactive) {
    const auto popup = Show(R"({"active":false,"RectTransform":{},"children":[
        {"name":"Card","RectTransform":{"SizeDelta":[120,0]},"SizeFitter":{"Height":true},
         "ColumnLayout":{"Padding":10,"ChildWidth":"Fill","ChildHeight":"Preferred"},"children":[
            {"name":"Body","RectTransform":{},"Text":{"Size":20,"LineHeight":1}},
            {"RectTransform":{},"RowLayout":{},"children":[{"RectTransform":{"SizeDelta":[5,33]}}]}]}]})");
    const auto card = popup->Find("Card");
    const auto body = popup->GetInChildren<Text>();
    // The padding leaves the text 100 of the card's 120, where it breaks into three lines of 20.
    // With the row's 33 and a padding of 10 above and below, the card becomes 113 high. A single
    // line later makes it 73.
    body->SetText("Three short sentences");
    Layout::RebuildNow(*popup);
    EXPECT_EQ(Places(card), "10,10 100x60; 10,70 100x33; ");
    EXPECT_EQ(card->GetRect().Size().y, 113);

    popup->SetActive(true);
    RunFrames();
    body->SetText("One");
    RunFrames();
    EXPECT_EQ(card->GetRect().Size().y, 73);
}

TEST_F(LayoutTest, AspectFitterActsAtOnceAndFollowsItsParent) {
    const auto frame = Show(R"({"active":false,"RectTransform":{"SizeDelta":[200,100]},
        "children":[{"RectTransform":{},"AspectFitter":{}}]})");
    const auto fitter = frame->GetInChildren<AspectFitter>();
    // No frame runs in this test and the tree is inactive, so each change has to take effect
    // within the call itself. The default ratio of 1 gives the largest square that fits into 200
    // by 100.
    EXPECT_EQ(Places(frame), "50,0 100x100; ");
    fitter->SetRatio(4);
    EXPECT_EQ(Places(frame), "0,25 200x50; ");
    frame->GetRect().SetWidth(600);
    EXPECT_EQ(Places(frame), "100,0 400x100; ");
    fitter->SetMode(AspectMode::EnvelopeParent);
    // The quotient is not a number and must leave the ratio at 4. To envelop 600 by 100 at that
    // ratio takes 600 by 150, which sticks out by 25 at the top and the bottom.
    fitter->SetRatio(0.0f / 0.0f);
    EXPECT_EQ(Places(frame), "0,-25 600x150; ");
}

TEST_F(LayoutTest, CanvasHoldsTheReferenceSizeOnEveryShapeEvenWhileInactive) {
    const auto canvas = Build(R"({"active":false,"RectTransform":{},"Canvas":{}})");
    // The reference is 390 by 844. A wider window keeps the height, so 768 by 1024 gives 844 * 768
    // / 1024 = 633 units across; a narrower one keeps the width, so 900 by 2100 gives 390 * 2100 /
    // 900 = 910 units up.
    for (const auto& [window, units] : {std::pair{Vec2i(768, 1024), Vec2(633, 844)}, {{900, 2100}, {390, 910}}}) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(glm::round(canvas->GetRect().Size()), units);
        EXPECT_EQ(glm::round(UiSpace::ScreenRect(canvas->GetRect()).Max()), Vec2(window));
    }
}

TEST_F(LayoutTest, CameraCanvasFillsTheViewOfItsMovingCamera) {
    const auto camera = Build(R"({"rotation":[40,25,0],"Camera":{"FieldOfView":20}})");
    const auto canvas = Build(R"({"RectTransform":{},"Canvas":{"Mode":"Camera","PlaneDistance":2}})");
    canvas->Get<Canvas>()->SetWorldCamera(camera->Get<Camera>());
    // The camera moves after the canvas was bound to it, so the canvas has to follow during the
    // next frames.
    camera->SetPosition({3, 9, -4});
    RunFrames();

    EXPECT_NEAR(glm::distance(canvas->Position(), camera->Position()), 2, 1e-4);
    // Screen points count from the bottom left and local ones from the canvas's centre, so the top
    // left corner is half of 390 to the left and half of 844 up.
    EXPECT_EQ(glm::round(*UiSpace::ScreenToLocal(*canvas, {0, 844})), Vec2(-195, 422));
    EXPECT_EQ(glm::round(UiSpace::WorldToScreen(*canvas, *UiSpace::ScreenToWorld(*canvas, {30, 70}))), Vec2(30, 70));
}

} // namespace
} // namespace kelmora
