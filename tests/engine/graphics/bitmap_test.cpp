#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/resident_memory.hpp"

namespace kelmora {
namespace {

using namespace std::string_literals;
using PictureTest = EngineTest;

/// One grey block: each table holds a single code, which stands for "nothing".
std::string Jpeg(std::string_view heightAndWidth) {
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') + "\xFF\xC0\x00\x0B\x08"s +
           std::string(heightAndWidth) + "\x01\x01\x11\x00\xFF\xC4\x00\x14\x00"s + oneCode + "\xFF\xC4\x00\x14\x10"s +
           oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
}

TEST_F(PictureTest, PngKeepsEveryPixelAndJpegIsToldByContent) {
    Bitmap original({3, 2}, {10, 20, 30, 40});
    original.Pixels()[1] = {200, 0, 0, 255};
    const auto decoded = Bitmap::Decode(original.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), original.Size());
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), original.Pixels()));

    AddAsset("photo.png", Jpeg("\x00\x04\x00\x08"s));
    const auto sprite = Resources().Get<Sprite>("photo");
    EXPECT_EQ(sprite->Size(), Vec2(8, 4));
    EXPECT_EQ(sprite->GetTexture(), Resources().Get<Texture>("photo.png"));
    EXPECT_EQ(sprite->GetTexture()->ReadPixels().At(7, 3), (Color32{128, 128, 128, 255}));
}

TEST_F(PictureTest, ALargePictureIsHeldOnceAsItIsDecoded) {
    constexpr Vec2i SIZE{2048, 2048};
    constexpr int64_t PIXEL_BYTES = int64_t{4} * SIZE.x * SIZE.y;
    const std::string png = Bitmap(SIZE, {1, 2, 3, 4}).EncodePng();
    ForgetPeakResident();
    const int64_t before = ResidentBytes();
    auto decoded = Bitmap::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->At(SIZE.x - 1, SIZE.y - 1), (Color32{1, 2, 3, 4}));
    EXPECT_LT(PeakResidentBytes() - before, PIXEL_BYTES * 5 / 4) << "held a second copy on the way";

    // Its copies and what it is moved to are pictures of their own.
    Bitmap copy = *decoded;
    copy.Pixels()[0] = {9, 9, 9, 9};
    EXPECT_EQ(decoded->At(0, 0), (Color32{1, 2, 3, 4}));
    const Bitmap moved = std::move(*decoded);
    EXPECT_EQ(moved.At(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_TRUE(decoded->Pixels().empty());
    EXPECT_EQ(decoded->Size(), Vec2i(0));
    copy = moved;
    EXPECT_EQ(copy.At(0, 0), (Color32{1, 2, 3, 4}));
}

TEST_F(PictureTest, ABadPictureGivesNoTexture) {
    const std::string png = Bitmap({16, 16}).EncodePng();
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"text", "<html>Not found</html>"},
        {"cut short", png.substr(0, png.size() / 2)},
        {"signature alone", png.substr(0, 8)},
        {"huge PNG", std::string(png).replace(16, 8, "\x00\x0F\x00\x00\x00\x0F\x00\x00"s)},
        {"huge JPEG", Jpeg("\xF0\x00\xF0\x00"s)},
        {"flat JPEG", Jpeg("\x00\x00\x00\x08"s)},
        {"JPEG without a frame", "\xFF\xD8\xFF\xE0\x00\x00\xFF\xFF"s},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(Texture::Decode(bytes), nullptr) << name;
    }
    AddAsset("bad.png", "nonsense");
    EXPECT_THROW(Resources().Find<Sprite>("bad"), AssetError);
}

} // namespace
} // namespace kelmora
