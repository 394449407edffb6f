#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/preload.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using RaceArtTest = EngineTest;

std::set<Texture*> PagesOf(const HeldAssets& art) {
    std::set<Texture*> pages;
    for (const auto& asset : art) {
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
            pages.insert(sprite->GetTexture().get());
        }
    }
    return pages;
}

// The race opens by its button on the board without being readied ahead, so the pages that it alone draws from are
// read, decoded and uploaded within the frame that shows it.
TEST_F(RaceArtTest, ThePopupBringsLittleArtOfItsOwn) {
    // Some 2.4 MB decoded: a few milliseconds to read and as many to upload with a software renderer.
    constexpr int64_t MOST_PIXELS = 600'000;
    const HeldAssets others = Await(ReadyArt({"scenes/Board", "board/hud/board_hud", "popups/world_map",
                                              "popups/daily_mission", "popups/user_profile"}))
                                  ->Art;
    const HeldAssets race = Await(ReadyArt({"popups/globetrotter"}))->Art;
    const std::set<Texture*> elsewhere = PagesOf(others);
    int64_t pixels = 0;
    std::string pages;
    for (Texture* page : PagesOf(race)) {
        if (!elsewhere.contains(page)) {
            pixels += static_cast<int64_t>(page->Size().x) * page->Size().y;
            pages += fmt::format(" {}x{}", page->Size().x, page->Size().y);
        }
    }
    EXPECT_LE(pixels, MOST_PIXELS) << "pages of its own:" << pages;
}

} // namespace
} // namespace kelmora
