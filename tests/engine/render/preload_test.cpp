#include "engine/graphics/sprite.hpp"
#include "engine/render/preload.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using PreloadTest = EngineTest;

TEST_F(PreloadTest, ItFollowsTemplatesDataAndFoldersAndPassesOverFaultsAndCircles) {
    AddAsset("scenes/Soon.scene.json", R"({"children":[{"A":{"Sprite":"kit/coin","Others":["soon/data","gone"]}}]})");
    AddAsset("soon/data.json", R"({"Broken":"soon/broken","Template":"soon/thing","Cards":"soon/cards/*"})");
    AddAsset("soon/cards/one.json", R"({"Picture":"kit/round_8"})");
    AddAsset("soon/broken.json", "{");
    AddAsset("soon/thing.template.json", R"({"Back":"soon/data","Model":"board_pieces/pawn"})");

    std::set<std::string> keys;
    for (const auto& asset : Await(PreloadArt({"scenes/Soon"}))) {
        keys.insert(asset->Name());
    }
    EXPECT_EQ(keys, (std::set<std::string>{"coin", "pawn", "round_8"}));
}

TEST_F(PreloadTest, WhatIsPreloadedWaitsDecodedForItsDrawingHoweverLong) {
    const HeldAssets art = Await(PreloadArt({"kit/coin"}));
    RunFor(2);
    for (int draw = 0; draw < 3; ++draw) {
        Texture::ShelveUndrawn();
    }
    EXPECT_NE(std::dynamic_pointer_cast<Sprite>(art.at(0))->GetTexture()->Held().Decoded, 0);
}

} // namespace
} // namespace kelmora
