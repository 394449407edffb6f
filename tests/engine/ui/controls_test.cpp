#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_field.hpp"
#include "platform/desktop/headless_desktop.hpp"
#include "platform/platform.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, ButtonSinksWhileHeldAndClicksOnlyWhenReleasedOnIt) {
    const auto node = Show(R"({"RectTransform":{},"Button":{"Face":"Face"},
        "children":[{"name":"Face","RectTransform":{}}]})");
    const auto button = node->Get<Button>();
    const auto faceHeight = [&] { return node->Child(0)->LocalPosition().y; };
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });

    Press(SCREEN_CENTER);
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(faceHeight(), -4);
    MoveTo({5, 5});
    EXPECT_EQ(faceHeight(), 0);
    Release();
    EXPECT_EQ(clicks, 0);

    Tap(node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), SelectionState::Selected);

    Press(SCREEN_CENTER);
    node->SetActive(false);
    Release();
    node->SetActive(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(faceHeight(), 0);
    EXPECT_EQ(button->State(), SelectionState::Normal);
}

TEST_F(ControlsTest, ButtonThatIsNotInteractableStopsTapsAndOneThatIsNotEnabledLetsThemThrough) {
    const auto below = Show(R"({"name":"Below","RectTransform":{},"Button":{}})")->Get<Button>();
    const auto group = Show(R"({"RectTransform":{},"CanvasGroup":{},"children":[{"RectTransform":{},"Button":{}}]})")
                           ->Get<CanvasGroup>();
    const auto above = group->GetNode().GetInChildren<Button>();
    std::string clicked;
    below->Clicked.Add([&] { clicked += "below "; });
    above->Clicked.Add([&] { clicked += "above "; });
    const auto tap = [&] {
        Tap(SCREEN_CENTER);
        return std::exchange(clicked, "");
    };

    group->SetAlpha(0);
    EXPECT_EQ(tap(), "above ");
    group->SetInteractable(false);
    EXPECT_EQ(above->State(), SelectionState::Disabled);
    EXPECT_EQ(tap(), "");
    group->SetInteractable(true);
    above->SetInteractable(false);
    EXPECT_EQ(tap(), "");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(tap(), "below ");
    group->SetBlocksRaycasts(true);
    above->SetEnabled(false);
    EXPECT_EQ(tap(), "below ");
}

TEST_F(ControlsTest, SliderFollowsThePointerAndCanBeSetSilently) {
    const auto node = Show(R"({"RectTransform":{"SizeDelta":[200,20]},
        "Slider":{"Fill":"Fill","Max":10,"WholeNumbers":true},
        "children":[{"name":"Fill","RectTransform":{"SizeDelta":[0,20]}}]})");
    const auto slider = node->Get<Slider>();
    std::vector<float> values;
    slider->ValueChanged.Add([&](float value) { values.push_back(value); });

    Press(SCREEN_CENTER + Vec2(38, 0));
    MoveTo({1000, 0});
    Release();
    slider->SetValueWithoutNotify(2);
    slider->SetValue(2);
    EXPECT_THAT(values, ElementsAre(7, 10));
    EXPECT_FLOAT_EQ(slider->FillRect()->Size().x, 40);

    slider->SetValue(0.0f / 0.0f);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, ScrollViewTakesADragFromAButtonCoastsAndSpringsBack) {
    const auto node = Show(R"({"RectTransform":{"SizeDelta":[200,200]},"Mask":{},"ScrollView":{"Content":"List"},
        "children":[{"name":"List","RectTransform":{"SizeDelta":[200,1200]},"Button":{}}]})");
    const auto view = node->Get<ScrollView>();
    bool wasClicked = false;
    node->GetInChildren<Button>()->Clicked.Add([&] { wasClicked = true; });
    const auto fling = [&](float step) {
        Press(SCREEN_CENTER);
        for (int i = 1; i <= 5; ++i) {
            MoveTo(SCREEN_CENTER + Vec2(0, step * i));
        }
        Release();
    };

    view->SetNormalizedPosition(1);
    EXPECT_EQ(view->Content().AnchoredPosition().y, -500);
    fling(-10);
    EXPECT_GT(view->NormalizedPosition(), 1);
    RunFor(1);
    EXPECT_EQ(view->NormalizedPosition(), 1);

    fling(10);
    EXPECT_NEAR(view->NormalizedPosition(), 0.945f, 0.01f);
    RunFor(3);
    EXPECT_LT(view->NormalizedPosition(), 0.85f);
    EXPECT_FALSE(wasClicked);
}

TEST_F(ControlsTest, TextFieldEditsCharactersOnlyWhileSelectedAndWritable) {
    Platform::Provide<IDesktop>(std::make_shared<HeadlessDesktop>(Home.Path()));
    const auto node = Show(R"({"RectTransform":{"SizeDelta":[300,40]},
        "TextField":{"Label":".","Value":"Zoë","CharacterLimit":8},"Text":{"Align":"Left"}})");
    const auto field = node->Get<TextField>();
    std::vector<std::string> ended;
    field->EditEnded.Add([&](const std::string& value) { ended.push_back(value); });

    Input::FeedText("unheard");
    Tap(node);
    Platform::Get<IDesktop>()->SetClipboardText("<b>\né and more");
    Input::FeedKey(Key::Left);
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Paste);
    Input::FeedKey(Key::Home);
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Enter);
    Input::FeedText("late");
    RunFrames();
    EXPECT_THAT(ended, ElementsAre("Z<b>é aë"));
    EXPECT_EQ(node->Get<Text>()->PlainText(), "Z<b>é aë");

    field->SetText("Kept");
    field->SetReadOnly(true);
    Tap(node);
    Input::FeedText("x");
    Input::FeedKey(Key::Backspace);
    RunFrames();
    EXPECT_EQ(field->Value(), "Kept");
}

} // namespace
} // namespace kelmora
