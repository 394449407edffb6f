/*
 * Checks how the popup manager shows, hides, readies and lets go of popups, with one small popup
 * class that serves three types. A test steers a popup through its context, whose flags decide how
 * it leaves, and Heard gathers the HUD events and the closings in one string, so that a comparison
 * checks their order as well as their number. Popups leave over time, so the tests let seconds
 * pass between steps. Tests of pictures and shader programs add an offscreen window, as they need
 * real drawing.
 */
#include "engine/graphics/gl.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/window/window.hpp"
#include "frame/events/events.hpp"
#include "tests/support/engine_test.hpp"
#include "ui/popups/popup.hpp"
#include "ui/popups/popup_module_installer.hpp"

namespace kelmora {

namespace {

using testing::ElementsAre;
using enum PopupType;

struct NoteResult : IPopupResult {};

// The flags are read when the popup leaves, so a test may still set them on what Show returns.
struct NoteContext : PopupContext<NoteResult> {
    explicit NoteContext(PopupType type) : Kind(type) {}
    PopupType Type() const override { return Kind; }

    PopupType Kind;
    bool FailsToLeave = false;
    bool LeavesAtOnce = false;
};

/// Takes a second to leave, unless it has nothing to wait for.
class NotePopup final : public Popup<NoteContext> {
public:
    static inline int Builds = 0;

private:
    void OnLoaded() override {
        ++Builds;
        Popup::OnLoaded();
    }
    void OnContextSet(std::shared_ptr<NoteContext>) override {}
    void OnShow() override {}
    void OnCloseButtonClicked() override { Close(); }
    // Not a coroutine itself, so the failure is thrown straight out of the call instead of being
    // kept in a task.
    Task<> OnHide() override {
        if (Ctx->FailsToLeave) {
            throw std::runtime_error("stuck");
        }
        return Ctx->LeavesAtOnce ? Task<>() : Leave();
    }
    Task<> Leave() { co_await Wait::Seconds(1); }
    KELMORA_COMPONENT(NotePopup)
};

class PopupFrameworkTest : public EngineTest {
protected:
    // In Hint and Arrow the top node is its own close button, which PressClose relies on. Store
    // has no button, so tests hide it through the manager.
    PopupFrameworkTest() {
        for (const PopupType type : {Hint, Arrow}) {
            AddAsset(
                fmt::format("popups/{}.template.json", type),
                fmt::format(
                    R"({{"RectTransform":{{}},"CanvasGroup":{{}},"Button":{{}},"NotePopup":{{"_type":"{}","CloseButtons":["."]}}}})",
                    type));
        }
        // A picture on an atlas page that others share, and one of its own.
        AddAsset("popups/Store.template.json", R"({"RectTransform":{},"CanvasGroup":{},"NotePopup":{"_type":"Store"},
            "children":[{"name":"Coin","RectTransform":{"SizeDelta":[100,100]},"Image":{"Sprite":"kit/coin"}},
                {"name":"Rays","RectTransform":{"AnchoredPosition":[0,200],"SizeDelta":[200,200]},
                 "Image":{"Sprite":"kit/sunburst"}}]})");
        // The templates are in place before the installer runs, and the listeners come after it.
        Await(PopupModuleInstaller::InstallAsync());
        Events::HideUI.Add(&Listener, [this] { Heard += "hide "; });
        Events::ShowUI.Add(&Listener, [this] { Heard += "show "; });
    }

    static ServiceRef<IPopupManager> Popups() { return Services::Get<IPopupManager>(); }
    // A hidden popup keeps its node, inactive, so the search has to include those. Before the
    // first showing there is no node and the result is empty.
    static Ref<Node> NodeOf(PopupType type) { return Scenes::Find(EnumName(type), Inactive::Include); }
    static void PressClose(PopupType type) { NodeOf(type)->Get<Button>()->Clicked.Raise(); }

    std::shared_ptr<NoteContext> Show(PopupType type, bool onTop = true) {
        auto context = std::make_shared<NoteContext>(type);
        // A null result is heard as dismissed. Hide with nullptr gives one, and so does Hide with
        // a result that is no NoteResult, such as EmptyPopupResult.
        context->OnClosed.Add(
            [this](const std::shared_ptr<NoteResult>& result) { Heard += result ? "closed " : "dismissed "; });
        Popups()->Show(context, onTop);
        return context;
    }

    static std::shared_ptr<Texture> PictureOf(std::string_view path) {
        return Scenes::Find(path, Inactive::Include)->Get<Image>()->GetSprite()->GetTexture();
    }

    std::vector<Color32> Drawn() {
        RunFrames();
        const Bitmap picture = Renderer::DrawFrame().ReadPixels();
        return {picture.Pixels().begin(), picture.Pixels().end()};
    }

    Object Listener;
    std::string Heard;
};

class PopupPicturesTest : public PopupFrameworkTest {
protected:
    // Made after the base fixture's constructor, so the popups are installed before there is a
    // window.
    Window _window{{.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true}};
};

TEST_F(PopupFrameworkTest, OneOfEachTypeIsShownAndTheLastToGoBringsTheHudBack) {
    Show(Hint);
    Show(Hint);
    Show(Arrow, false);
    EXPECT_TRUE(Logged.Has("Trying to show already active popup: Hint"));
    EXPECT_LT(NodeOf(Arrow)->SiblingIndex(), NodeOf(Hint)->SiblingIndex());
    EXPECT_THROW(Popups()->IsPopupActive(Flight), std::invalid_argument);

    // A press right after the showing does nothing; the same press half a second later closes the
    // popup.
    PressClose(Hint);
    EXPECT_TRUE(Popups()->IsPopupActive(Hint));
    RunFor(0.5);
    PressClose(Hint);
    Popups()->Hide(Arrow, std::make_shared<EmptyPopupResult>());
    // One hide for each popup that was really shown and none for the refused second Hint. The HUD
    // is back as soon as both are closed, while Hint still has its second of leaving ahead.
    EXPECT_EQ(Heard, "hide hide closed dismissed show ");
    EXPECT_TRUE(NodeOf(Hint)->ActiveSelf());
    RunFor(1);
    EXPECT_FALSE(NodeOf(Hint)->ActiveSelf());
}

TEST_F(PopupFrameworkTest, AQuickSecondShowOutlivesTheFirstHideAndClosesOnce) {
    Show(Hint);
    RunFor(0.25);
    Popups()->Hide(Hint, nullptr);
    RunFor(0.35);
    PressClose(Hint);
    Show(Hint);
    // The first hide began at 0.25 s and takes a second, so it would end at about 1.25 s, well
    // after the second showing at 0.6 s. Its end must not switch off the node that is in use
    // again.
    RunFor(2);
    EXPECT_TRUE(NodeOf(Hint)->ActiveSelf());

    PressClose(Hint);
    // The press made while the popup was leaving is not in here: it closed nothing.
    EXPECT_EQ(Heard, "hide dismissed show hide closed show ");
    EXPECT_FALSE(Logged.Has("Can't hide popup"));
}

TEST_F(PopupFrameworkTest, AClosingMayOpenAnotherPopupOrAskForItsOwnHide) {
    const auto openArrow = [this] {
        Show(Arrow);
        // Runs inside Hint's own closing, so this asks for a hide that is already under way and
        // must not be heard twice.
        Popups()->Hide(Hint, nullptr);
    };
    Show(Hint)->OnClosed.Add(openArrow);
    RunFor(0.5);
    PressClose(Hint);
    RunFor(0.6);
    PressClose(Arrow);
    // There is no show between the two closings, because Arrow opens before Hint's closing is
    // over.
    EXPECT_EQ(Heard, "hide closed hide closed show ");

    Show(Hint)->OnClosed.Add(openArrow);
    Popups()->HideAll();
    RunFor(2);
    // HideAll closes Hint, whose closing opens Arrow; a popup opened in the middle of it stays.
    EXPECT_THAT(Popups()->ActivePopups(), ElementsAre(Arrow));
    EXPECT_TRUE(NodeOf(Arrow)->ActiveSelf());
    EXPECT_FALSE(NodeOf(Hint)->ActiveSelf());
    EXPECT_EQ(Heard, "hide closed hide closed show hide dismissed hide ");
}

TEST_F(PopupFrameworkTest, AWayOutWithNothingToWaitForEndsTheHideAtOnce) {
    Show(Hint)->LeavesAtOnce = true;
    Popups()->Hide(Hint, nullptr);
    // No frame has run since the Hide, so the whole hide ended within that call.
    EXPECT_FALSE(NodeOf(Hint)->ActiveSelf());
    EXPECT_FALSE(Logged.Has("Popup.Hide failed"));
    Show(Hint);
    RunFor(0.5);
    PressClose(Hint);
    RunFor(1);
    EXPECT_FALSE(NodeOf(Hint)->ActiveSelf());
    EXPECT_EQ(Heard, "hide dismissed show hide closed show ");
}

TEST_F(PopupFrameworkTest, AFailureWhileHidingIsLoggedAndThePopupStillGoes) {
    // Held weakly, so that the last check sees whether the framework lets go of the context even
    // after a failure.
    const std::weak_ptr<NoteContext> hint = Show(Hint);
    hint.lock()->OnClosed.Add([] { throw std::runtime_error("no"); });
    Show(Arrow)->FailsToLeave = true;
    Popups()->HideAll();
    RunFor(2);
    EXPECT_TRUE(Logged.Has("Popup.Hide failed for type 'Hint'."));
    EXPECT_TRUE(Logged.Has("Popup.Hide failed for type 'Arrow'."));
    EXPECT_FALSE(NodeOf(Hint)->ActiveSelf() || NodeOf(Arrow)->ActiveSelf());
    EXPECT_TRUE(hint.expired());
}

TEST_F(PopupFrameworkTest, AReadiedPopupIsBuiltAheadSoThatItsShowingBuildsNothing) {
    NotePopup::Builds = 0;
    Popups()->Prepare(Hint);
    Popups()->Prepare(Hint);
    RunFor(1);
    EXPECT_EQ(NotePopup::Builds, 1);
    EXPECT_FALSE(NodeOf(Hint)) << "made at its showing";
    Show(Hint);
    EXPECT_EQ(NotePopup::Builds, 1);
    EXPECT_TRUE(NodeOf(Hint)->ActiveSelf());

    // What is readied for a showing that does not come goes; that showing builds its popup itself.
    Popups()->Prepare(Arrow);
    RunFor(PictureUse::READIED_PATIENCE + 1);
    Show(Arrow);
    // One build for Hint, one for the Arrow that was readied and dropped, and one for the Arrow
    // shown. Had the readied Arrow been kept, this would be 2.
    EXPECT_EQ(NotePopup::Builds, 3);
    EXPECT_TRUE(NodeOf(Arrow)->ActiveSelf());
}

// Popups are made once and kept, but what they draw is not.
TEST_F(PopupPicturesTest, AHiddenPopupLetsItsPicturesGoAndIsReadiedToShowThemWhole) {
    Show(Store)->LeavesAtOnce = true;
    const std::vector<Color32> shown = Drawn();
    const auto pictures = {PictureOf("Store/Coin"), PictureOf("Store/Rays")};
    Popups()->Hide(Store, nullptr);
    DrawFor(PictureUse::UNUSED_PATIENCE + 0.5);
    // The test's pointers keep the texture objects, but not what they have loaded.
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture->IsLoaded()) << picture->Key();
    }

    Popups()->Prepare(Store);
    RunFrames(2);
    for (const auto& picture : pictures) {
        EXPECT_TRUE(picture->IsReadied()) << picture->Key();
    }
    Show(Store);
    // Both drawings come one frame after their Show, so they catch the popup at the same point of
    // its opening, and a picture that is not there yet would make them differ.
    EXPECT_TRUE(Drawn() == shown);
}

// What a showing is given, each as its opener gives it: one set on the popup's own image, as a tile's host on the
// doors, and one on a part built for the showing and emptied once it has gone, as a question's photo. The cache of the
// assets still holds them.
TEST_F(PopupPicturesTest, AReadyingAgainWithWhatTheNextShowingIsGivenLeavesOutWhatTheLastWasGiven) {
    const auto picture = [](Color32 color) {
        return Texture::Decode(Bitmap({64, 64}, color).EncodePng(), Residency::Encoded);
    };
    const auto host = picture({200, 40, 40});
    const auto photo = picture({40, 200, 40});
    const auto next = picture({40, 40, 200});
    Show(Store)->LeavesAtOnce = true;
    // Replaces the template's picture and stays set after the hide, unlike the photo, whose node
    // is destroyed.
    Scenes::Find("Store/Rays")->Get<Image>()->SetSprite(std::make_shared<Sprite>(host));
    const Ref<Node> part = Build(R"({"RectTransform":{"SizeDelta":[64,64]},"Image":{}})", NodeOf(Store));
    part->Get<Image>()->SetSprite(std::make_shared<Sprite>(photo));
    Drawn();
    const auto coin = PictureOf("Store/Coin");
    Popups()->Hide(Store, nullptr);
    RunFrames(1);
    part->Destroy();
    DrawFor(PictureUse::UNUSED_PATIENCE + 0.5);
    // Both must have gone first, or the checks below would not tell a new readying from a leftover
    // of the last showing.
    ASSERT_FALSE(host->IsLoaded());
    ASSERT_FALSE(photo->IsLoaded());

    // Readies the template's coin and the picture passed in. The host is left out although Rays
    // still holds its sprite.
    Popups()->Prepare(Store, ReadyPictures({next}));
    RunFrames(2);
    EXPECT_TRUE(coin->IsReadied());
    EXPECT_TRUE(next->IsReadied());
    EXPECT_FALSE(host->IsReadied());
    EXPECT_FALSE(photo->IsReadied());
}

TEST_F(PopupPicturesTest, WhatWasReadiedForAShowingThatIsOverGoesWithItAndWhatIsReadiedForTheNextStays) {
    Show(Store)->LeavesAtOnce = true;
    Drawn();
    const auto rays = PictureOf("Store/Rays");
    // Readied while the popup is shown, as a quiz readies what its question may show, and then not drawn.
    std::optional<ReadiedPictures> readied(std::in_place, std::vector{rays});
    RunFor(0.1);
    Popups()->Hide(Store, nullptr);
    // The optional lets the test end this readying at a chosen moment, here just after the popup
    // has gone.
    readied.reset();
    DrawFor(PictureUse::UNUSED_PATIENCE + 0.5);
    EXPECT_FALSE(rays->IsLoaded());

    Show(Store)->LeavesAtOnce = true;
    Drawn();
    Popups()->Hide(Store, nullptr);
    DrawFor(1);
    Popups()->Prepare(Store);
    DrawFor(PictureUse::READIED_PATIENCE - 1);
    EXPECT_TRUE(rays->IsReadied());
    // Counted from the Prepare, this reaches READIED_PATIENCE + UNUSED_PATIENCE + 0.5 s: the
    // readying lapses first, and then the picture goes unused for its own patience.
    DrawFor(PictureUse::UNUSED_PATIENCE + 1.5);
    EXPECT_FALSE(rays->IsLoaded()) << "a readying for a showing that does not come is dropped";
}

// Without a GPU the first drawing with a program, and in each state, compiles for milliseconds.
TEST_F(PopupPicturesTest, AReadyingDrawsAheadWhatTheShowingDraws) {
    Drawn();
    // As on a board that has stood, what the canvases drew with has gone.
    Gl::LetGoOfProgramsUnusedSince(Time::Real() + 1);
    // Counted after the programs have been let go, so that what the readying links shows as a
    // rise.
    const size_t bare = Gl::LinkedProgramCount();
    Popups()->Prepare(Store);
    RunFor(1);
    const size_t readied = Gl::LinkedProgramCount();
    EXPECT_GT(readied, bare);
    Show(Store);
    Drawn();
    // An equal count means that the readying had already linked each program this frame draws
    // with.
    EXPECT_EQ(Gl::LinkedProgramCount(), readied) << "the showing's frame links nothing";
}

TEST_F(PopupPicturesTest, WhatIsStillShownKeepsItsPicturesAndWhatIsHiddenGoesAfterItsPatience) {
    Build(R"({"RectTransform":{},"Canvas":{},"children":[
        {"name":"Board","RectTransform":{"SizeDelta":[50,50]},"Image":{"Sprite":"kit/coin"}}]})");
    Show(Hint);
    Show(Store)->LeavesAtOnce = true;
    Drawn();
    const auto page = PictureOf("Store/Coin");
    const auto rays = PictureOf("Store/Rays");
    // The premise of the test: the board's coin and the popup's are drawn from the same texture.
    ASSERT_EQ(page, PictureOf("Board"));

    Popups()->Hide(Store, nullptr);
    DrawFor(PictureUse::UNUSED_PATIENCE - 1);
    EXPECT_TRUE(rays->IsLoaded()) << "what follows may take it up again";
    // Now half a second past the patience. Rays was drawn by the popup alone and goes, while the
    // board still draws the page and so keeps it.
    DrawFor(1.5);
    EXPECT_FALSE(rays->IsLoaded());
    EXPECT_TRUE(page->IsLoaded());
}

} // namespace

} // namespace kelmora
