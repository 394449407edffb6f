/*
 * Drives buttons, sliders, scroll views and text fields as a user would, with a simulated pointer
 * and keyboard, and checks the events, values and layout that follow. Each test builds its nodes
 * from JSON with Show, listens to the control's events, then feeds input. Pointer results are
 * mostly read straight after the call, while text is read back after RunFrames. Selection outlives
 * a single tap, so tests that put several cases through a text field clear it between them;
 * otherwise the next tap would not count as taking the focus.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_field.hpp"
#include "engine/ui/ui_space.hpp"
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
    int presses = 0;
    button->Clicked.Add([&] { ++clicks; });
    button->Pressed.Add([&] { ++presses; });

    Press(SCREEN_CENTER);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(faceHeight(), -4);
    // Still held but off the button: the face comes back up at once, and the release out here
    // counts as no click.
    MoveTo({5, 5});
    EXPECT_EQ(faceHeight(), 0);
    Release();
    EXPECT_EQ(clicks, 0);

    Tap(node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(button->State(), SelectionState::Selected);

    // Hiding the node mid-press drops the press: the release clicks nothing, and the button
    // returns raised and Normal, neither Pressed nor Selected.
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
    // Shown second, this button lies over the first and gets a tap before it.
    const auto above = group->GetNode().GetInChildren<Button>();
    std::string clicked;
    below->Clicked.Add([&] { clicked += "below "; });
    above->Clicked.Add([&] { clicked += "above "; });
    // A press that can't click readies nothing.
    above->Pressed.Add([&] { clicked += "pressed "; });
    // Returns what one tap set off and empties the record, so each check sees its own tap alone.
    // An empty result means that neither button reacted.
    const auto tap = [&] {
        Tap(SCREEN_CENTER);
        return std::exchange(clicked, "");
    };

    // Transparency alone doesn't stop input: at alpha 0 the button still presses and clicks.
    group->SetAlpha(0);
    EXPECT_EQ(tap(), "pressed above ");
    group->SetInteractable(false);
    EXPECT_EQ(above->State(), SelectionState::Disabled);
    EXPECT_EQ(tap(), "");
    group->SetInteractable(true);
    // The button's own switch acts like the group's: the tap is swallowed and doesn't reach the
    // button below.
    above->SetInteractable(false);
    EXPECT_EQ(tap(), "");
    // With raycasts let through, the button above is no longer hit, though it is still not
    // interactable, and the tap lands below.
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

    // 38 right of the middle is 138 of 200 along, or 6.9 of 10, which whole numbers round to 7.
    // The move then goes far past the right end and off the slider's height, yet the drag holds on
    // and stops at 10.
    Press(SCREEN_CENTER + Vec2(38, 0));
    MoveTo({1000, 0});
    Release();
    // The silent set adds nothing to the values, and setting 2 again is no change, so it is silent
    // too. The fill follows all the same: 2 of 10 of 200 is 40.
    slider->SetValueWithoutNotify(2);
    slider->SetValue(2);
    EXPECT_THAT(values, ElementsAre(7, 10));
    EXPECT_FLOAT_EQ(slider->FillRect()->Size().x, 40);

    // Not a number, which would otherwise spread to the fill's size; the slider falls back to 0.
    slider->SetValue(0.0f / 0.0f);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, ScrollViewTakesADragFromAButtonCoastsAndSpringsBack) {
    const auto node = Show(R"({"RectTransform":{"SizeDelta":[200,200]},"Mask":{},"ScrollView":{"Content":"List"},
        "children":[{"name":"List","RectTransform":{"SizeDelta":[200,1200]},"Button":{}}]})");
    const auto view = node->Get<ScrollView>();
    bool wasClicked = false;
    node->GetInChildren<Button>()->Clicked.Add([&] { wasClicked = true; });
    // Five moves of one step each, so the pointer is still moving when it lets go. The press lands
    // on the button that fills the list, and the drag must take it over.
    const auto fling = [&](float step) {
        Press(SCREEN_CENTER);
        for (int i = 1; i <= 5; ++i) {
            MoveTo(SCREEN_CENTER + Vec2(0, step * i));
        }
        Release();
    };

    // A list of 1200 in a view of 200 has 1000 to travel, centred on 0, so position 1, its top, is
    // at -500.
    view->SetNormalizedPosition(1);
    EXPECT_EQ(view->Content().AnchoredPosition().y, -500);
    // Already at the top, the list is pulled 50 further, past 1, and must be back at exactly 1
    // within a second.
    fling(-10);
    EXPECT_GT(view->NormalizedPosition(), 1);
    RunFor(1);
    EXPECT_EQ(view->NormalizedPosition(), 1);

    // A drag of 50 out of 1000 brings 1 down to about 0.95; what is lost after that, to below
    // 0.85, is the coasting.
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

    // Nothing is selected yet, so this text goes nowhere.
    Input::FeedText("unheard");
    Tap(node);
    Platform::Get<IDesktop>()->SetClipboardText("<b>\né and more");
    // End drops the selection that the tap made and Left steps before the "ë", so Backspace takes
    // the "o" and leaves "Zë" with the caret in between.
    Input::FeedKey(Key::End);
    Input::FeedKey(Key::Left);
    Input::FeedKey(Key::Backspace);
    // Two characters of the 8 are in use, so 6 fit: the line break is dropped and "<b>é a" goes
    // in. The limit counts characters, not bytes, as "é" and "ë" take two bytes each.
    Input::FeedKey(Key::Paste);
    Input::FeedKey(Key::Home);
    // At the start there is nothing to erase. Enter then ends the edit, so "late" is not heard.
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Enter);
    Input::FeedText("late");
    RunFrames();
    EXPECT_THAT(ended, ElementsAre("Z<b>é aë"));
    // The label shows the typed "<b>" as plain characters, not as markup.
    EXPECT_EQ(node->Get<Text>()->PlainText(), "Z<b>é aë");

    field->SetText("Kept");
    field->SetReadOnly(true);
    Tap(node);
    Input::FeedText("x");
    Input::FeedKey(Key::Backspace);
    RunFrames();
    EXPECT_EQ(field->Value(), "Kept");
}

// Unlike the field above, whose label is its own node, these have label and caret as children, so
// taps can also land on the frame around the text.
class TextFieldTest : public UiTest {
protected:
    /// As the kit makes it: a label inset in a frame that takes the press.
    Ref<Node> ShowField(std::string_view value, std::string_view align) {
        // Doubled braces are literal ones to fmt. The value goes into the JSON unescaped, so it
        // must hold no quotes or backslashes. The label is 32 narrower than the field, 16 on each
        // side.
        return Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[300,40]}},
        "TextField":{{"Label":"Label","Caret":"Caret","Value":"{}"}},
        "children":[{{"name":"Label","RectTransform":{{"AnchorMin":[0,0],"AnchorMax":[1,1],"SizeDelta":[-32,0]}},
            "Text":{{"Align":"{}","Wrap":false}}}},
          {{"name":"Caret","RectTransform":{{"Pivot":[0,0.5],"SizeDelta":[2,20]}}}}]}})",
                                value, align));
    }
};

TEST_F(TextFieldTest, TakesTheCaretWhereItIsTappedInAnyAlignment) {
    struct Case {
        std::string_view Align;
        /// Across the field, from 0 at its left edge to 1 at its right; none for between the second and third digit.
        std::optional<float> Across;
        std::string_view Expected;
    };
    // A tap beside the text puts the caret at its end, even to the left of right-aligned or
    // centred text; only left of left-aligned text does it go to the start.
    for (const Case& test : std::initializer_list<Case>{{"Right", 0.5f, "123-5"},
                                                        {"Right", 0.99f, "123-5"},
                                                        {"Right", std::nullopt, "12-53"},
                                                        {"Center", 0.02f, "123-5"},
                                                        {"Center", 0.98f, "123-5"},
                                                        {"Center", std::nullopt, "12-53"},
                                                        {"Left", 0.01f, "-5123"},
                                                        {"Left", 0.7f, "123-5"},
                                                        {"Left", std::nullopt, "12-53"}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.Align, test.Across.value_or(-1)));
        const Ref<Node> node = ShowField("123", test.Align);
        const Ref<Text> label = node->Find("Label")->Get<Text>();
        // Screen x of a character's left edge, moved by an offset in the label's own units.
        const auto screenX = [&](size_t index, float offset = 0) {
            const Vec3 point = label->GetNode().TransformPoint({label->CharacterRect(index).Min.x + offset, 0, 0});
            return UiSpace::WorldToScreen(*node, point).x;
        };
        const Rect field = UiSpace::ScreenRect(node->GetRect());
        // The first tap takes the focus and selects everything; only the second places the caret.
        // Without the first, "-5" would replace "123".
        Tap(node);
        Tap({test.Across ? field.Min.x + field.Size.x * *test.Across : screenX(2, 1), field.Center().y});
        Input::FeedText("-5");
        RunFrames();
        EXPECT_EQ(node->Get<TextField>()->Value(), test.Expected);
        const float caret = UiSpace::ScreenRect(node->Find("Caret")->GetRect()).Min.x;
        // The caret belongs just after the typed "5", which occurs once: in "12-53" that is index
        // 4, the left edge of the "3". In "123-5" it is index 5, one past the last character.
        EXPECT_NEAR(caret, screenX(test.Expected.find('5') + 1), 0.5f);
        Selectable::ClearSelection();
        node->Destroy();
    }
}

TEST_F(TextFieldTest, TakingTheFocusSelectsTheTextSoThatTypingReplacesIt) {
    struct Case {
        std::string_view Shown;
        /// Pressed after the focus is taken.
        std::optional<Key> Pressed;
        std::string_view Typed;
        std::string_view Expected;
    };
    const Ref<Node> node = ShowField("", "Right");
    const auto field = node->Get<TextField>();
    // Typing or Backspace acts on the whole selection, while Left and Right drop it and leave the
    // caret at its start or end: "1" gives "142" or "421".
    for (const Case& test : std::initializer_list<Case>{{"0", std::nullopt, "-5", "-5"},
                                                        {"42", Key::Backspace, "7", "7"},
                                                        {"42", Key::Left, "1", "142"},
                                                        {"42", Key::Right, "1", "421"}}) {
        SCOPED_TRACE(test.Expected);
        field->SetText(test.Shown);
        Tap(node);
        if (test.Pressed) {
            Input::FeedKey(*test.Pressed);
        }
        Input::FeedText(std::string(test.Typed));
        RunFrames();
        EXPECT_EQ(field->Value(), test.Expected);
        // The same field serves every case, so it must lose the focus for the next tap to select
        // its text again.
        Selectable::ClearSelection();
        RunFrames();
    }
}

TEST_F(TextFieldTest, KeysMoveTheCaretAndEraseBesideIt) {
    const Ref<Node> node = ShowField("0", "Right");
    const auto field = node->Get<TextField>();
    const auto press = [](std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            Input::FeedKey(key);
        }
    };

    Tap(node);
    press({Key::Backspace});
    Input::FeedText("-5");
    RunFrames();
    EXPECT_EQ(field->Value(), "-5");

    // Delete at the start takes the "-", then "1" and "0" make "150".
    press({Key::Home, Key::Delete});
    Input::FeedText("1");
    press({Key::End});
    Input::FeedText("0");
    // Two steps left put the caret after the "1", which Backspace erases; Right passes the "5",
    // and the "7" makes "570".
    press({Key::Left, Key::Left, Key::Backspace, Key::Right});
    Input::FeedText("7");
    // At either end, erasing outwards or moving further does nothing, so the caret stays at the
    // start and "8" goes in front.
    press({Key::End, Key::Delete, Key::Right, Key::Home, Key::Backspace, Key::Left});
    Input::FeedText("8");
    RunFrames();
    EXPECT_EQ(field->Value(), "8570");
}

} // namespace
} // namespace kelmora
