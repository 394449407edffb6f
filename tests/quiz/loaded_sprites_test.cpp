/*
 * Checks that LoadedSprites keeps a picture cached for just as long as some holder wants it, with
 * a real addressable service to ask. Load reports through a callback some frames later, so the
 * tests step frames before they look at what was shown and what is still cached.
 */
#include "content/addressables/impl/addressable_service.hpp"
#include "engine/graphics/sprite.hpp"
#include "frame/services/services.hpp"
#include "quiz/popup/impl/loaded_sprites.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class LoadedSpritesTest : public EngineTest {
protected:
    LoadedSpritesTest() { Services::Add<IAddressableService>(Loader); }

    void Load(LoadedSprites& holder, const std::string& address) {
        holder.Load(address, [this](const auto& sprite) { Shown.push_back(sprite->Name()); });
    }
    bool IsKept(const std::string& address) { return Await(Loader->IsCachedAsync(address)); }

    std::shared_ptr<AddressableService> Loader = std::make_shared<AddressableService>();
    std::vector<std::string> Shown;
};

TEST_F(LoadedSpritesTest, HoldsEachPictureOnceAndOnlyWhileItIsWanted) {
    LoadedSprites holder;
    // The coin is overtaken by the star before it arrives, so it is neither shown nor kept. Asking
    // for the star twice shows it once.
    Load(holder, "kit/coin");
    Load(holder, "kit/star");
    Load(holder, "kit/star");
    RunFrames(6);
    EXPECT_THAT(Shown, ElementsAre("star"));
    EXPECT_FALSE(IsKept("kit/coin"));

    // Another holder of the same picture keeps it after this one has let go.
    LoadedSprites other;
    Load(other, "kit/star");
    RunFrames(2);
    // Letting go here takes back one claim alone; the picture leaves the cache when the other
    // holder releases it too.
    holder.Release();
    EXPECT_TRUE(IsKept("kit/star"));
    other.Release();
    EXPECT_FALSE(IsKept("kit/star"));
    EXPECT_FALSE(Logged.Has("Failed to unload"));
}

TEST_F(LoadedSpritesTest, APictureThatComesAfterItsHolderIsGoneIsGivenBack) {
    // Optional, so that the holder can be destroyed while its load is still under way. The late
    // picture must then reach no callback, and its claim must be returned.
    std::optional<LoadedSprites> holder(std::in_place);
    Load(*holder, "kit/coin");
    holder.reset();
    RunFrames(4);
    EXPECT_TRUE(Shown.empty());
    EXPECT_FALSE(IsKept("kit/coin"));
}

} // namespace
} // namespace kelmora
