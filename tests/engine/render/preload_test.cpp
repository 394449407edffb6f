#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/render/preload.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using PreloadTest = EngineTest;

TEST_F(PreloadTest, ItFollowsTemplatesDataAndFoldersAndPassesOverFaultsAndCircles) {
    AddAsset("scenes/Soon.scene.json", R"({"children":[{"A":{"Sprite":"kit/coin","Others":["soon/data","gone"]}}]})");
    AddAsset("soon/data.json",
             R"({"Broken":"soon/broken","Template":"soon/thing","Cards":"soon/cards/*","Badges":"race/badges/*"})");
    AddAsset("soon/cards/one.json", R"({"Picture":"kit/round_8"})");
    AddAsset("soon/broken.json", "{");
    AddAsset("soon/thing.template.json", R"({"Back":"soon/data","Model":"board_pieces/pawn"})");

    std::set<std::string> keys;
    for (const auto& asset : Await(PreloadArt({"scenes/Soon"}))) {
        keys.insert(asset->Name());
    }
    std::set<std::string> expected{"coin", "pawn", "round_8", "thing"};
    for (const std::string& badge : Resources().List<Sprite>("race/badges")) {
        expected.insert(badge.substr(badge.rfind('/') + 1));
    }
    EXPECT_GT(expected.size(), 4);
    EXPECT_EQ(keys, expected);
}

TEST_F(PreloadTest, WhatIsPreloadedWaitsDecodedForItsDrawingHoweverLong) {
    // A sprite, and a model whose surfaces show a picture.
    const HeldAssets art = Await(PreloadArt({"kit/coin", "board_pieces/tiles/distance"}));
    RunFor(2);
    for (int draw = 0; draw < 3; ++draw) {
        Texture::ShelveUndrawn();
    }
    ASSERT_EQ(art.size(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<Sprite>(art.at(0))->GetTexture()->Held().Decoded, 0);
    int faces = 0;
    for (const Model::Part& part : std::dynamic_pointer_cast<Model>(art.at(1))->Parts) {
        for (const Surface& surface : part.Surfaces) {
            if (surface.MappedPicture) {
                EXPECT_NE(surface.MappedPicture->GetTexture()->Held().Decoded, 0);
                ++faces;
            }
        }
    }
    EXPECT_GT(faces, 0);
}

} // namespace
} // namespace kelmora
