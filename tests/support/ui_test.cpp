/*
 * Feeds a finger's actions to the input one at a time, each followed by a frame so that the UI has
 * reacted before the test goes on. A tap therefore takes two frames.
 */
#include "tests/support/ui_test.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_space.hpp"

namespace kelmora {

UiTest::UiTest() {
    Screen::SetWindowSize(Canvas::REFERENCE_SIZE);
}

Ref<Node> UiTest::Show(std::string_view json) {
    const Ref<Node> node = Build(json, Build(R"({"name":"Canvas","layer":"UI","RectTransform":{},"Canvas":{}})"));
    RunFrames();
    return node;
}

void UiTest::Press(Vec2 position) {
    Input::FeedPointerDown(position);
    RunFrames();
}

void UiTest::MoveTo(Vec2 position) {
    Input::FeedPointerMove(position);
    RunFrames();
}

void UiTest::Release() {
    // Lifts at the pointer's current position, so a drag ends where MoveTo left it.
    Input::FeedPointerUp(Input::PointerPosition());
    RunFrames();
}

void UiTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

void UiTest::Tap(const Ref<Node>& node) {
    Tap(UiSpace::ScreenRect(node->GetRect()).Center());
}

} // namespace kelmora
