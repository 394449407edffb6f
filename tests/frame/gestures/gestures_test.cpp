/*
 * Feeds pointer events to the gesture components and checks which gestures they report. Listeners
 * made by the fixture write a word into one shared list, so a single comparison covers both what
 * fired and in which order. Time moves only through the run calls, which lets the tests probe each
 * side of a delay or distance limit.
 */
#include "engine/graphics/screen.hpp"
#include "frame/drag/area_camera.hpp"
#include "frame/gestures/double_tap_controller.hpp"
#include "frame/gestures/drag_controller.hpp"
#include "frame/gestures/input_service.hpp"
#include "frame/gestures/pinch_controller.hpp"
#include "frame/gestures/tap_controller.hpp"
#include "tests/support/near.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class GesturesTest : public UiTest {
protected:
    // The listener keeps its own copy of the text but reaches the list through this, so it must
    // not outlive the fixture.
    auto Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }

    std::vector<std::string> Notes;
};

TEST_F(GesturesTest, TapsAndOneLongPressForAFingerThatStays) {
    const auto service = Node::Create("Input")->Add<InputService>();
    service->onTap.Add(Note("tap"));
    service->onDoubleTap.Add(Note("double"));
    service->onLongPress.Add(Note("long"));
    service->onLongPressRelease.Add(Note("release"));
    Tap(SCREEN_CENTER);
    // A second quick tap on the same spot reports "double" and no further "tap".
    Tap(SCREEN_CENTER);
    // A finger that strays 24 px still counts as staying and gives "long" and "release". At 25 px
    // the press gives nothing at all, though it still counts as touching.
    for (const float strayed : {24, 25}) {
        Press(SCREEN_CENTER);
        MoveTo(SCREEN_CENTER + Vec2(strayed, 0));
        RunFor(1);
        EXPECT_TRUE(service->IsTouching());
        Release();
    }
    EXPECT_THAT(Notes, ElementsAre("tap", "double", "long", "release"));
}

TEST_F(GesturesTest, ADoubleTapIsQuickAndClose) {
    Node::Create("Taps")->Add<DoubleTapController>()->OnDoubleTapEvent.Add(Note("double"));
    // Each failing case breaks one limit while keeping the other: 0.35 s is too slow at 30 px, and
    // 60 px is too far at 0.2 s.
    const std::tuple<double, float, size_t> cases[] = {{0.2, 30, 1}, {0.35, 30, 0}, {0.2, 60, 0}};
    for (const auto& [pause, distance, expected] : cases) {
        Notes.clear();
        Tap(SCREEN_CENTER);
        RunFor(pause);
        Tap(SCREEN_CENTER + Vec2(distance, 0));
        // The pause keeps this case's last tap from pairing with the first tap of the next case.
        RunFor(1);
        EXPECT_EQ(Notes.size(), expected) << pause << " s, " << distance << " px";
    }
}

TEST_F(GesturesTest, ATapControllerWaitsAgainAtEachEnable) {
    const Ref<Node> node = Show(R"({"RectTransform": {}, "TapController": {"_delayOption": "LongDelay"}})");
    node->Get<TapController>()->OnTapEvent.Add(Note("tap"));
    RunFor(1);
    // Disabling and enabling starts the delay afresh. The first tap comes 2.3 s after creation but
    // 1.3 s after the second enable, so it is ignored; the one at about 1.6 s counts.
    node->SetActive(false);
    node->SetActive(true);
    RunFor(1.3);
    Tap(node);
    EXPECT_TRUE(Notes.empty());
    RunFor(0.3);
    Tap(node);
    EXPECT_THAT(Notes, ElementsAre("tap"));
}

TEST_F(GesturesTest, OneFingerDragsAndTwoPinch) {
    const Ref<Node> node = Show(R"({"RectTransform": {}, "DragController": {}, "PinchController": {}})");
    node->Get<DragController>()->OnBeginDragEvent.Add(Note("begin"));
    node->Get<DragController>()->OnEndDragEvent.Add(Note("end"));
    node->Get<PinchController>()->OnPinchEvent.Add([this](float spread) { Note(fmt::format("{}", spread))(); });
    Press(SCREEN_CENTER);
    MoveTo(SCREEN_CENTER + Vec2(30, 0));
    Release();
    // A second finger is already down 20 px to the left, so moving this one 30 px right widens the
    // gap from 20 to 50 and reports 30. No second "begin" appears, so two fingers do not drag.
    Input::FeedPointerDown(SCREEN_CENTER - Vec2(20, 0), 1);
    Press(SCREEN_CENTER);
    MoveTo(SCREEN_CENTER + Vec2(30, 0));
    EXPECT_THAT(Notes, ElementsAre("begin", "end", "30"));
}

TEST_F(GesturesTest, ADragPansTheAreaCameraGlidesOutAndIsBlockedByUi) {
    Screen::SetWindowSize({1080, 1920});
    const Ref<Node> camera = Build(R"({"Camera": {}, "DragHandler": {"BlockingLayer": ["UI"]},
        "AreaCamera": {"xMin": -0.5, "xMax": 9, "zMin": -9, "zMax": 9}})");
    const Ref<DragHandler> handler = camera->Get<DragHandler>();
    Press({100, 100});
    MoveTo({196, 100});
    EXPECT_THAT(handler->GetVelocity(), IsNear(Vec3(0.2f, 0, 0)));
    // The camera moves against the finger, so the ground seems to follow it.
    EXPECT_THAT(camera->Position(), IsNear(Vec3(-0.2f, 0, 0)));
    Release();
    // The release keeps five sixths of the velocity, and the glide then carries the camera on
    // until xMin stops it at -0.5.
    EXPECT_THAT(handler->GetVelocity(), IsNear(Vec3(0.2f * 5 / 6, 0, 0)));
    RunFor(1);
    EXPECT_EQ(camera->Position().x, -0.5f);

    // This image is on the blocking layer and covers the centre, so a press there must not start a
    // drag.
    Show(R"({"layer": "UI", "RectTransform": {}, "Image": {"TakesTaps": true}})");
    Press({540, 960});
    EXPECT_FALSE(handler->IsDragging());
}

} // namespace
} // namespace kelmora
