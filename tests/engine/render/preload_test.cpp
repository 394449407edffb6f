#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/render/preload.hpp"
#include "engine/window/window.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

class PreloadTest : public EngineTest {
    Window _window{{.Size = Vec2i(64, 64), .IsOffscreen = true}};
};

TEST_F(PreloadTest, ItFollowsTemplatesDataAndFoldersAndPassesOverFaultsAndCircles) {
    AddAsset("scenes/Soon.scene.json", R"({"children":[{"A":{"Sprite":"kit/coin","Others":["soon/data","gone"]}}]})");
    AddAsset("soon/data.json",
             R"({"Broken":"soon/broken","Template":"soon/thing","Cards":"soon/cards/*","Badges":"race/badges/*"})");
    AddAsset("soon/cards/one.json", R"({"Picture":"kit/round_8"})");
    AddAsset("soon/broken.json", "{");
    AddAsset("soon/thing.template.json", R"({"Back":"soon/data","Model":"board_pieces/pawn"})");

    std::set<std::string> keys;
    const Readied readied = Await(ReadyArt({"scenes/Soon"}));
    for (const auto& asset : readied->Art) {
        keys.insert(asset->Name());
    }
    std::set<std::string> expected{"coin", "pawn", "round_8", "thing"};
    for (const std::string& badge : Resources().List<Sprite>("race/badges")) {
        expected.insert(badge.substr(badge.rfind('/') + 1));
    }
    EXPECT_GT(expected.size(), 4);
    EXPECT_EQ(keys, expected);
}

TEST_F(PreloadTest, WhatIsReadiedWaitsForItsDrawingHoweverLong) {
    // A sprite, and a model whose surfaces show a picture.
    const Readied readied = Await(ReadyArt({"kit/coin", "board_pieces/tiles/distance"}));
    const HeldAssets& art = readied->Art;
    DrawFor(PictureUse::READIED_PATIENCE + 1);
    ASSERT_EQ(art.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(art.at(0))->GetTexture()->IsReadied());
    int faces = 0;
    for (const Model::Part& part : std::dynamic_pointer_cast<Model>(art.at(1))->Parts) {
        for (const Surface& surface : part.Surfaces) {
            if (surface.MappedPicture) {
                EXPECT_TRUE(surface.MappedPicture->GetTexture()->IsReadied());
                ++faces;
            }
        }
    }
    EXPECT_GT(faces, 0);
}

} // namespace
} // namespace kelmora
