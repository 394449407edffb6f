#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/render/preload.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using PreloadTest = EngineTest;

// The build lists a description's art beside it; the description itself is not read.
TEST_F(PreloadTest, ItLoadsWhatTheBuildListedAndPassesOverFaults) {
    AddAsset("scenes/Soon.scene.json", R"({"children":[{"A":{"Sprite":"kit/coin","Template":"soon/unlisted"}}]})");
    AddAsset("scenes/Soon.art.json",
             R"({"Pictures":["kit/round_8","soon/gone"],"Models":["board_pieces/pawn"],"Templates":["soon/thing"]})");
    AddAsset("soon/unlisted.template.json", R"({"Image":{"Sprite":"kit/star"}})");
    AddAsset("soon/thing.template.json", R"({"Image":{"Sprite":"kit/round_8"}})");
    AddAsset("soon/broken.json", "{");
    AddAsset("soon/broken.art.json", "[");

    std::set<std::string> keys;
    for (const auto& asset : Await(PreloadArt({"scenes/Soon", "soon/broken", "kit/glow", "soon/nothing"}))) {
        keys.insert(asset->Key());
    }
    EXPECT_EQ(keys, (std::set<std::string>{"kit/round_8", "board_pieces/pawn", "soon/thing", "kit/glow"}));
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
