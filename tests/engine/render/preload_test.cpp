/*
 * Readies art by key ahead of its showing and checks what is loaded and how long it stays ready.
 * ReadyArt is awaited for a Readied, whose Art holds the loaded assets.
 */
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
    // Nothing reads it; it provides a window to draw in for as long as a test runs.
    Window _window{{.Size = Vec2i(64, 64), .IsOffscreen = true}};
};

// The build lists a description's art beside it; the description itself is not read.
TEST_F(PreloadTest, ItLoadsWhatTheBuildListedAndPassesOverFaults) {
    AddAsset("scenes/Soon.scene.json", R"({"children":[{"A":{"Sprite":"kit/coin","Template":"soon/unlisted"}}]})");
    // "soon/gone" does not exist and is passed over, while the other entries of the same list
    // still load.
    AddAsset("scenes/Soon.art.json",
             R"({"Pictures":["kit/round_8","soon/gone"],"Models":["board_pieces/pawn"],"Templates":["soon/thing"]})");
    AddAsset("soon/unlisted.template.json", R"({"Image":{"Sprite":"kit/star"}})");
    AddAsset("soon/thing.template.json", R"({"Image":{"Sprite":"kit/round_8"}})");
    AddAsset("soon/broken.json", "{");
    AddAsset("soon/broken.art.json", "[");

    // A set, so neither the order of loading nor a repeated key matters.
    std::set<std::string> keys;
    const Readied readied = Await(ReadyArt({"scenes/Soon", "soon/broken", "kit/glow", "soon/nothing"}));
    for (const auto& asset : readied->Art) {
        keys.insert(asset->Key());
    }
    EXPECT_EQ(keys, (std::set<std::string>{"kit/round_8", "board_pieces/pawn", "soon/thing", "kit/glow"}));
}

TEST_F(PreloadTest, WhatIsReadiedWaitsForItsDrawingHoweverLong) {
    // A sprite, and a model whose surfaces show a picture.
    const Readied readied = Await(ReadyArt({"kit/coin", "board_pieces/tiles/distance"}));
    const HeldAssets& art = readied->Art;
    // Nothing shows this art, so only the readying can keep it ready past the patience.
    DrawFor(PictureUse::READIED_PATIENCE + 1);
    // Stops here on a wrong count, since the lines below expect the sprite first and the model
    // second.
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
    // Without a pictured surface the loop would have checked nothing.
    EXPECT_GT(faces, 0);
}

} // namespace
} // namespace kelmora
