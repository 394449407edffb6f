/*
 * Exercises the shared UI pieces one by one: timelines and presets, sliding bars, buttons,
 * progress bars, texts and pictures. Each test builds its node from inline JSON or places one of
 * the game's templates, then calls the component or taps the screen. It runs time forward to a
 * chosen moment and compares positions, scales, texts and the words its handlers added to Heard.
 * The fixture is ScreensTest itself under another name, so nothing is shared between these tests
 * beyond what that offers.
 */
#include "engine/graphics/texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_space.hpp"
#include "tests/ui/screens_test.hpp"
#include "ui/animation/animated_transform_behaviour.hpp"
#include "ui/animation/hud_bar_animator.hpp"
#include "ui/animation/legacy_animated_behaviour.hpp"
#include "ui/animation/slide_in_out_ui_animator.hpp"
#include "ui/animation/tween_animation_sequence.hpp"
#include "ui/controls/button_animation.hpp"
#include "ui/controls/loading_spinner_button.hpp"
#include "ui/controls/simulated_loading_bar.hpp"
#include "ui/controls/ticket_progress_bar.hpp"
#include "ui/controls/touch_detector.hpp"
#include "ui/pictures/billboard.hpp"
#include "ui/pictures/photo_image_controller.hpp"
#include "ui/pictures/speech_bubble_show_animation.hpp"

namespace kelmora {

namespace {

using ToolkitTest = ScreensTest;

std::shared_ptr<Texture> WidePicture() {
    return std::make_shared<Texture>(Bitmap({40, 20}));
}

// The delays of A and B, 0.502 and 0.505 s, are so close that both can fall due in the same
// update. Each child moves 60 units in a second, so the expected gap of 1 unit is 1/60 s: A starts
// first, although it is listed second, and B one update later.
TEST_F(ToolkitTest, ATimelineStartsOneChildAnUpdateOutlastsThemAndIsResetWhenDisabled) {
    const std::string child = R"("RectTransform":{},"LegacyAnimatedBehaviour":{"_transformAnimationPreset":
        {"_animatePosition":true,"_positionXCurve":[[0,0],[1,60]]}})";
    const Ref<Node> node = Show(R"({"RectTransform":{},"CanvasGroup":{},"AnimatedTransformBehaviour":{
        "_content":".","_group":".","_initialPosition":[5,7,0],"UseRelative":true,
        "_fadePreset":{"_fadeCurve":[[0,0],[0.5,1]]},
        "_transformAnimationPreset":{"_animatePosition":true,"_positionYCurve":[[0,100],[0.2,130]]},
        "_children":[{"Delay":0.505,"Behaviour":"B"},{"Delay":0.502,"Behaviour":"A"}]},
        "children":[{"name":"A",)" +
                                child + R"(},{"name":"B",)" + child + "}]}");
    const auto behaviour = node->Get<AnimatedTransformBehaviour>();
    behaviour->OnAnimationCompleted.Add([this] { Heard += "done "; });
    behaviour->Play();

    RunFor(0.25);
    EXPECT_NEAR(node->Get<CanvasGroup>()->Alpha(), 0.5f, 0.04f);
    // With UseRelative the curve counts from its first key: it runs from 100 to 130, which adds 30
    // to the initial 7 and gives 37. X has no curve and stays at 5.
    EXPECT_EQ(node->GetRect().AnchoredPosition(), Vec2(5, 37));
    RunFor(1);
    EXPECT_NEAR(Find("A")->GetRect().AnchoredPosition().x - Find("B")->GetRect().AnchoredPosition().x, 1, 0.01f);
    // At 1.25 s the behaviour's own curves are long over, but the children started after 0.5 s and
    // need 1 s each, so completion is not reported until about 1.5 s.
    EXPECT_EQ(Heard, "");
    RunFor(0.3);
    EXPECT_EQ(Heard, "done ");

    // Disabling puts back the initial position and the alpha of the fade curve's first key, not
    // the values reached at the end.
    node->SetActive(false);
    EXPECT_EQ(node->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(node->GetRect().AnchoredPosition(), Vec2(5, 7));
}

TEST_F(ToolkitTest, ListedPresetsReadTheBehavioursTimeAndOnlyLoopingOnesRepeat) {
    const Ref<Node> node = Show(R"({"RectTransform":{},"CanvasGroup":{},"AnimatedTransformBehaviour":{
        "_content":".","_group":".","_loop":true,"_playOnEnable":true,"_useMultipleTransformAnimations":true,
        "_fadePreset":{"_fadeCurve":[[0,1]]},"_transformAnimationPreset":{},"_transformPresets":[
        {"Delay":1,"Loop":true,"Preset":{"_animatePosition":true,"_positionXCurve":[[0,0],[0.5,50]]}},
        {"Preset":{"_animateScale":true,"_scaleXCurve":[[0,2],[0.5,2]]}}]}})");
    RunFor(0.25);
    EXPECT_EQ(node->LocalScale().x, 2);
    // At 1.1 s the delayed preset has been active for only 0.1 s, yet x is already 50. Its curve
    // is read at the behaviour's time, 1.1, which lies past the last key at 0.5; counted from the
    // delay, x would still be on its way.
    RunFor(0.85);
    EXPECT_EQ(node->GetRect().AnchoredPosition().x, 50);
    // By 1.75 s the scale is back at 1, because the second preset has no Loop and is not played
    // again. The looping one still gives 50 at 2.65 s.
    RunFor(0.65);
    EXPECT_EQ(node->LocalScale().x, 1);
    RunFor(0.9);
    EXPECT_EQ(node->GetRect().AnchoredPosition().x, 50);
}

// A picture at four texels to a unit is halved twice at rest. Drawn half as large again at the peak of a preset, it
// needs a halving less, and has it by the first frame; a pop that barely passes its rest, as the screens' entrances do,
// asks for nothing more.
TEST_F(ToolkitTest, APresetThatEnlargesAPictureAsksForTheDetailOfItsPeakAsItStarts) {
    constexpr std::string_view GROWS = R"({"_animateScale":true,"_scaleXCurve":[[0,0.75],[0.3,1.5,"OutBack"]],
        "_scaleYCurve":[[0,0.75],[0.3,1]]})";
    // The members go in as an argument, so their own braces stay single; only the braces of a
    // format string itself are doubled.
    const auto transform = [](std::string_view members) {
        return fmt::format(R"("AnimatedTransformBehaviour":{{"_content":".","_group":".",
            "_fadePreset":{{"_fadeCurve":[[0,1]]}},{}}})",
                           members);
    };
    // Each case pairs a behaviour with the halvings expected after one frame. At 1.5 times the
    // size, 4 texels to a unit become about 2.7, which leaves room for one halving. The relative
    // case adds 0.6 to a scale of 1 and peaks at 1.6, though 0.6 alone would look like shrinking.
    // In the listed case the growing preset starts after 0.5 s, and its detail is still asked for
    // in the first frame.
    const std::pair<std::string, int> behaviours[] = {
        {transform(fmt::format(R"("_transformAnimationPreset":{})", GROWS)), 1},
        {transform(R"("UseRelative":true,
            "_transformAnimationPreset":{"_animateScale":true,"_scaleYCurve":[[0,0],[0.3,0.6]]})"),
         1},
        {transform(fmt::format(R"("_useMultipleTransformAnimations":true,"_transformPresets":[
            {{"Preset":{{"_animatePosition":true,"_positionXCurve":[[0,0],[0.5,50]]}}}},{{"Delay":0.5,"Preset":{}}}])",
                               GROWS)),
         1},
        {fmt::format(R"("LegacyAnimatedBehaviour":{{"_transformAnimationPreset":{}}})", GROWS), 1},
        {transform(R"("_transformAnimationPreset":"presets/pop_in")"), 2},
    };
    // The density is static and so outlives the test, which is why it is set to 0 again at the
    // end.
    Texture::SetScreenDensity(1);
    for (const auto& [behaviour, halvings] : behaviours) {
        SCOPED_TRACE(behaviour);
        const Ref<Node> node =
            Show(R"({"RectTransform":{"SizeDelta":[16,16]},"CanvasGroup":{},)" + behaviour +
                 R"(,"children":[{"name":"Picture","RectTransform":{"SizeDelta":[16,16]},"Image":{}}]})");
        const auto picture = Texture::Decode(Bitmap({64, 64}, Color32{255, 0, 0, 255}).EncodePng());
        node->GetInChildren<Image>()->SetSprite(std::make_shared<Sprite>(picture));
        // The density matches the layout: 64 texels across 16 units make 4 to a unit. The check
        // below makes sure that the picture starts from two halvings, or the case for the small
        // pop would prove nothing.
        picture->NoteDrawnDensity(4);
        ASSERT_EQ(picture->Halvings(), 2);
        node->Get<AnimatedBehaviour>()->Play();
        RunFrames(1);
        EXPECT_EQ(picture->Halvings(), halvings);
    }
    Texture::SetScreenDensity(0);
}

TEST_F(ToolkitTest, ABarIgnoresShowWhileItSlidesOutAndAHiddenOneNeverAnswers) {
    const auto bar = Show(R"({"RectTransform":{"AnchoredPosition":[3,4]},"HudBarAnimator":{"_direction":"Bottom"}})")
                         ->Get<HudBarAnimator>();
    // The bar has not been shown yet, so this Hide never calls back and does not block the Show
    // after it. That Show starts from outside the edge, at -100, and ends at the authored
    // position.
    bar->Hide([this] { Heard += "early "; });
    bar->Show();
    EXPECT_EQ(bar->GetRect().AnchoredPosition(), Vec2(0, -100));
    RunFor(0.5);
    EXPECT_EQ(bar->GetRect().AnchoredPosition(), Vec2(3, 4));

    bar->Hide([this] { Heard += "hidden "; });
    RunFor(0.1);
    // Ignored, because the bar is still sliding out: the exit runs to its end and reports once.
    bar->Show();
    RunFor(0.5);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(Heard, "hidden ");
}

TEST_F(ToolkitTest, APanelFirstSlidesFromPastItsEdgeAndShowingItAgainStopsItsExit) {
    const auto panel =
        Show(R"({"RectTransform":{"AnchoredPosition":[3,4]},"SlideInOutUiAnimator":{"_direction":"Left"}})")
            ->Get<SlideInOutUiAnimator>();
    // The argument is a delay: at 0.9 s the panel still waits past the left edge. Only x is moved
    // away; y keeps its authored 4.
    panel->Show(1);
    RunFor(0.9);
    EXPECT_EQ(panel->GetRect().AnchoredPosition(), Vec2(-100, 4));
    RunFor(0.6);
    panel->Hide([this] { Heard += "hidden "; });
    RunFor(0.1);
    // Unlike the HUD bar above, a panel shown again during its exit turns back, and the callback
    // of the abandoned Hide is never called.
    panel->Show();
    RunFor(1);
    EXPECT_EQ(panel->GetRect().AnchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(Heard, "");
}

TEST_F(ToolkitTest, AuthoredTweensPlayOneAfterAnotherAndOnlyOnTheirTrigger) {
    const Ref<Node> node = Show(R"({"RectTransform":{},"CanvasGroup":{},
        "TweenAnimationSequence":{"trigger":"Manual","objects":["."]},"TweenAnimation":{"Tweens":[
        {"Kind":"Scale","To":[2,2,2],"Seconds":0.5},{"Kind":"Fade","To":[0,0,0],"Seconds":1,"Ease":"Linear"}]}})");
    const auto sequence = node->Get<TweenAnimationSequence>();
    sequence->SequenceCompleted.Add([this] { Heard += "done "; });
    // Time alone must not start a sequence whose trigger is Manual, so the scale is still 1 after
    // a second.
    RunFor(1);
    EXPECT_EQ(node->LocalScale().x, 1);
    for (int run = 0; run < 2; ++run) {
        sequence->Play();
        RunFor(1);
        EXPECT_EQ(node->LocalScale().x, 2);
        // The scale takes the first 0.5 s, so at 1 s the linear fade is halfway, at 0.5. The
        // second run gives the same value although the first ended at alpha 0, so Play starts from
        // the original state each time.
        EXPECT_NEAR(node->Get<CanvasGroup>()->Alpha(), 0.5f, 0.02f);
        RunFor(1);
    }
    EXPECT_EQ(Heard, "done done ");
}

TEST_F(ToolkitTest, ALivelyButtonBreathesShrinksUnderTheFingerAndRestsAtFullSize) {
    const auto button = Place<ButtonInteractable>("kit/lively_button");
    Node& node = button->GetNode();
    RunFor(0.15);
    EXPECT_NEAR(node.LocalScale().x, 1.02f, 0.005f);
    Press(SCREEN_CENTER);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.9f);
    Release();
    RunFor(0.3);
    // Once it is not interactable the button also stops breathing, so its scale is exactly 1 and
    // not merely close to it.
    button->SetInteractable(false);
    RunFor(0.3);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    node.SetActive(false);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(ToolkitTest, ASpinnerButtonTakesNoTapsWhileItWorksAndComesBackReady) {
    const auto button = Place<LoadingSpinnerButton>("kit/spinner_button");
    button->onClick.Add([this] { Heard += "click "; });
    button->StartLoading();
    RunFor(0.25);
    // The spinner turns backwards: 50 degrees in 0.25 s, read as 360 - 50 = 310. The tolerance of
    // 4 degrees covers about one update.
    EXPECT_NEAR(Find("Spinner")->LocalEuler().z, 310, 4);
    EXPECT_FALSE(IsShown("Label"));
    Tap(SCREEN_CENTER);
    // Switching the button off and on ends the loading state. Heard holds a single click, so the
    // tap before this was ignored and the one after it counted.
    button->SetActive(false);
    button->SetActive(true);
    Tap(SCREEN_CENTER);
    EXPECT_EQ(Heard, "click ");
    EXPECT_FALSE(IsShown("Spinner"));
}

TEST_F(ToolkitTest, TheTicketBarShowsTheFirstAndTheLastOfQuickUpdates) {
    const auto bar = Place<TicketProgressBar>("widgets/ticket_bar");
    RunFor(0.3);
    // The first update shows at once, and those close behind it wait while the label stays at
    // 20/25. When the wait is over the latest one is taken, and 10 of 25 puts the slider at 0.4.
    for (const int tickets : {20, 15, 10}) {
        bar->UpdateTickets(tickets, 25);
        EXPECT_EQ(TextOf("Label"), "20/25");
    }
    RunFor(0.25);
    EXPECT_EQ(TextOf("Label"), "10/25");
    EXPECT_FLOAT_EQ(bar->GetNode().Get<Slider>()->Value(), 0.4f);
}

TEST_F(ToolkitTest, TheSimulatedBarEndsAt97AndMisusedControlsOnlyLog) {
    // One node carries all the parts, and "." points a component at its own node.
    const Ref<Node> node = Show(R"({"name":"Bar","RectTransform":{},"Image":{},"Text":{},"FancyTextController":{},
        "SimulatedLoadingBar":{"_slider":".","_text":"."}})");
    const auto bar = node->Get<SimulatedLoadingBar>();
    bar->StartSimulation(3, 4);
    RunFor(1.5);
    EXPECT_EQ(TextOf("Bar"), "50%");
    // This runs to 3.5 s, past the 3 s of the simulation, and the text stops at 97% instead of
    // reaching 100%. The simulation has then ended by itself, so StopSimulation finds nothing to
    // stop and logs that.
    RunFor(2);
    EXPECT_EQ(TextOf("Bar"), "97%");
    bar->StopSimulation();
    EXPECT_TRUE(Logged.Has("Loading simulation already stopped"));
    // Index 1 asks for a second text where there is just index 0; the call is logged and does not
    // throw.
    node->Get<FancyTextController>()->SetColor(Color::Black(), 1);
    EXPECT_TRUE(Logged.Has("Cannot set color to text 1: Bar has only 1"));
}

TEST_F(ToolkitTest, AnOutlineFollowsItsCountingTextInAllButColor) {
    const Ref<Node> node = Show(R"({"RectTransform":{},"children":[
        {"name":"Back","RectTransform":{},"Text":{},"TextOutline":{"target":"Front"}},
        {"name":"Front","RectTransform":{},"Text":{},"FancyTextController":{}}]})");
    const auto front = Find("Front")->Get<FancyTextController>();
    const auto back = Find("Back")->Get<Text>();
    // The two colors differ on purpose: if the outline copied the color along with value and size,
    // it would turn white.
    back->SetColor(Color::Black());
    front->SetColor(Color::White());
    front->SetSize(31);
    front->AnimateAsMoneyPresentation(0, 25000, 1);
    RunFor(0.5);
    EXPECT_NE(back->Value(), "25K");
    RunFor(0.6);
    EXPECT_EQ(back->Value(), "25K");
    EXPECT_EQ(back->FontSize(), 31);
    EXPECT_EQ(back->GetColor(), Color::Black());
}

TEST_F(ToolkitTest, LinksOpenTheirPagesAndADetectorHearsEveryPress) {
    const Ref<Node> node =
        Show(R"({"RectTransform":{"SizeDelta":[300,40]},"Link":{},"TouchDetector":{"_targetRect":"."},
        "Text":{"Value":"<link=\"terms\">AAA</link> <link=\"privacy\">BBB</link> <link=\"x\">CCC</link>"}})");
    node->Get<TouchDetector>()->TouchDetected.Add([this](bool inside) { Heard += inside ? "in " : "out "; });
    // The indices count visible characters without the tags, in "AAA BBB CCC", so 1, 5 and 9 are
    // the middle letters of the three links. The third id has no page and opens nothing, but the
    // detector still hears that press.
    for (const int character : {1, 5, 9}) {
        Tap(SCREEN_CENTER + node->Get<Text>()->CharacterRect(character).Center());
    }
    Tap(Vec2(5, 5));
    EXPECT_THAT(Desktop->Opened, testing::ElementsAre("https://site/terms", "https://site/privacy"));
    EXPECT_EQ(Heard, "in in in out ");
}

TEST_F(ToolkitTest, APictureKeepsItsProportionsWhicheverSideLeads) {
    // The picture is 40 by 20, twice as wide as high. The leading side keeps its 100 units and the
    // other follows: 200 by 100 when height leads, 100 by 50 when width does.
    for (const auto& [mode, size] :
         {std::pair{"HeightControlsWidth", Vec2(200, 100)}, {"WidthControlsHeight", {100, 50}}}) {
        const Ref<Node> node = Show(fmt::format(
            R"({{"RectTransform":{{}},"AspectRatioedRawImage":{{"_aspectMode":"{}"}},"AspectFitter":{{}}}})", mode));
        node->Get<RawImage>()->SetTexture(WidePicture());
        EXPECT_EQ(node->GetRect().Size(), size) << mode;
    }
}

TEST_F(ToolkitTest, OnlyTheFirstPhotoHasACaptionAndOnlyAnAnimatedZoomReports) {
    const auto photo = Place<PhotoImageController>("widgets/photo");
    photo->AnimationComplete.Add([this] { Heard += "zoomed "; });
    photo->SetImage(WidePicture());
    EXPECT_TRUE(IsShown("Caption"));
    photo->SetImage(WidePicture());
    EXPECT_FALSE(IsShown("Caption"));

    photo->ScaleDown(true);
    // ZoomedIn changes as soon as the zoom starts, not when its animation ends.
    EXPECT_FALSE(photo->ZoomedIn());
    RunFor(0.5);
    EXPECT_EQ(photo->GetRect().Size().y, 96);
    EXPECT_EQ(Find("Picture")->GetRect().Size(), Vec2(172, 86));
    EXPECT_NEAR(photo->GetNode().LocalEuler().z, 5, 0.01f);
    // Without animation the full height of 260 is there at once and AnimationComplete stays
    // silent, so Heard keeps the one entry from ScaleDown.
    photo->ScaleUp(false);
    EXPECT_EQ(photo->GetRect().Size().y, 260);
    EXPECT_EQ(Heard, "zoomed ");
}

TEST_F(ToolkitTest, ASpeechBubbleStaysFourSecondsAndABillboardOpposesTheCamera) {
    const auto bubble = Place<SpeechBubbleShowAnimation>("kit/speech_bubble");
    const Ref<Node> camera = Build(R"({"rotation":[40,30,0],"Camera":{"IsMain":true}})");
    const Ref<Node> billboard = Build(R"({"position":[3,1,8],"Billboard":{}})");
    bubble->ShowAndDismiss();
    RunFor(3.9);
    EXPECT_EQ(bubble->GetNode().LocalScale().x, 1);
    RunFor(0.3);
    EXPECT_FALSE(bubble->GetNode().ActiveSelf());
    // A dot product of -1 means exactly opposite directions. The billboard stands off to the side
    // at x 3, so turning towards the camera's position instead of against its direction would give
    // a different value.
    EXPECT_NEAR(glm::dot(billboard->Forward(), camera->Forward()), -1, 1e-4f);
}

} // namespace

} // namespace kelmora
