#include "engine/animation/clip_player.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

class EnlargingTest : public UiTest {
protected:
    EnlargingTest() { Texture::SetScreenDensity(1); }
    ~EnlargingTest() override { Texture::SetScreenDensity(0); }

    /// A picture at four texels to a unit, which is halved twice at rest.
    std::shared_ptr<Texture> ShowPicture(const Ref<Node>& root) {
        auto picture = Texture::Decode(Bitmap({64, 64}, Color32{255, 0, 0, 255}).EncodePng());
        root->GetInChildren<Image>()->SetSprite(std::make_shared<Sprite>(picture));
        picture->NoteDrawnDensity(4);
        return picture;
    }
};

TEST_F(EnlargingTest, ATweenThatEnlargesAPictureAsksForTheDetailOfItsLargestSizeAsItStarts) {
    const std::function<void(const Ref<Node>&)> starts[] = {
        [](const Ref<Node>& node) { Tween::Scale(node, 1.0f, 1).From(8.0f); },
        [](const Ref<Node>& node) { Tween::Scale(node, 4.0f, 1); },
        [](const Ref<Node>& node) { Tween::ScaleX(node, 4, 1); },
        [](const Ref<Node>& node) { Tween::PunchScale(node, Vec3(3), 1); },
        [](const Ref<Node>& node) { Tween::Scale(node->ParentOrNull(), 4.0f, 1); },
    };
    for (size_t index = 0; const auto& start : starts) {
        SCOPED_TRACE(index++);
        const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[16,16]},
            "children":[{"name":"Picture","RectTransform":{"SizeDelta":[16,16]},"Image":{}}]})");
        const auto picture = ShowPicture(root);
        ASSERT_EQ(picture->Halvings(), 2);
        start(root->Find("Picture"));
        RunFrames(1);
        EXPECT_EQ(picture->Halvings(), 0);
    }
}

TEST_F(EnlargingTest, AnyGraphicWhoseMeshTellsItsDetailAsksForThatOfItsLargestSize) {
    const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"RawImage":{}})");
    const auto picture = Texture::Decode(Bitmap({64, 64}, Color32{255, 0, 0, 255}).EncodePng());
    root->Get<RawImage>()->SetTexture(picture);
    picture->NoteDrawnDensity(4);
    ASSERT_EQ(picture->Halvings(), 2);
    Tween::Scale(root, 4.0f, 1);
    RunFrames(1);
    EXPECT_EQ(picture->Halvings(), 0);
}

TEST_F(EnlargingTest, ATweenThatShrinksAPictureOrGrowsItToItsRestAsksForNothingMore) {
    const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
    const auto picture = ShowPicture(root);
    Tween::Scale(root, 0.5f, 1);
    Tween::Scale(root, 1.0f, 1).From(0.0f).Eased(Ease::OutCubic);
    Tween::Scale(root, 0.0f, 1).Eased(Ease::InBounce);
    RunFrames(2);
    EXPECT_EQ(picture->Halvings(), 2);
}

// A picture at four texels to a unit is halved twice at rest. Drawn half as large again at a peak it needs a halving
// less; a tenth larger, as at the peak of a bounce, the copy for its rest stretches by less than a drawing may.
TEST_F(EnlargingTest, AnEaseThatOvershootsAsksForTheDetailOfItsPeakAsItStartsUnlessItBouncesBarelyPastItsRest) {
    const std::pair<std::function<void(const Ref<Node>&)>, int> starts[] = {
        {[](const Ref<Node>& node) {
             Tween::Scale(node, 1.0f, 1).From(0.0f).Eased(AnimationCurve{{{0, 0}, {0.5f, 1.5f}, {1, 1}}});
         },
         1},
        // To a fifth larger than its rest, which its overshoot takes further than a drawing may stretch the copy.
        {[](const Ref<Node>& node) { Tween::Scale(node, 1.2f, 1).From(0.0f).Eased(Ease::OutBack); }, 1},
        {[](const Ref<Node>& node) { Tween::Scale(node, 1.0f, 1).From(0.0f).Eased(Ease::OutBack); }, 2},
        {[](const Ref<Node>& node) { Tween::Scale(node, 0.0f, 1).Eased(Ease::InBack); }, 2},
    };
    for (size_t index = 0; const auto& [start, halvings] : starts) {
        SCOPED_TRACE(index++);
        const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
        const auto picture = ShowPicture(root);
        ASSERT_EQ(picture->Halvings(), 2);
        start(root);
        RunFrames(1);
        EXPECT_EQ(picture->Halvings(), halvings);
    }
}

// Drawn at rest from a copy that it already stretches by a little less than a drawing may, a slight growth takes it
// past that: the finer copy must be there for the growth's first frame.
TEST_F(EnlargingTest, ASlightGrowthOfAPictureAlreadyStretchedAtRestAsksForTheFinerCopyAsItStarts) {
    const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[19.52,19.52]},"Image":{}})");
    const auto picture = ShowPicture(root);
    RunFrames(1);
    ASSERT_EQ(picture->Halvings(), 2);
    Tween::Scale(root, 1.045f, 1);
    RunFrames(1);
    EXPECT_EQ(picture->Halvings(), 1);
}

TEST_F(EnlargingTest, AClipThatEnlargesAPictureAsksForTheDetailOfItsLargestScaleAsItBegins) {
    // The largest key, and a key that is reached by an ease that overshoots it.
    const std::pair<std::string_view, int> clips[] = {{"[[0,1],[0.5,6],[1,1]]", 0},
                                                      {R"([[0,0],[1,1.2,"OutBack"]])", 1}};
    for (const auto& [keys, halvings] : clips) {
        SCOPED_TRACE(keys);
        const Ref<Node> root = Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[16,16]}},
            "ClipPlayer":{{"enabled":false,"Clip":{{"Tracks":{{"Picture":{{"Scale":{}}}}}}}}},
            "children":[{{"name":"Picture","RectTransform":{{"SizeDelta":[16,16]}},"Image":{{}}}}]}})",
                                                keys));
        const auto picture = ShowPicture(root);
        root->Get<ClipPlayer>()->SetEnabled(true);
        EXPECT_EQ(picture->Halvings(), halvings);
    }
}

} // namespace
} // namespace kelmora
