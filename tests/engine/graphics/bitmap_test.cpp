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

/// A chunk of a PNG, sealed with its checksum unless told otherwise.
std::string Chunk(std::string_view kind, std::string_view data, bool isSealed = true) {
    std::string chunk = "\x00\x00\x00\x00"s + std::string(kind) + std::string(data) + "\x00\x00\x00\x00"s;
    for (int i = 0; i < 4; ++i) {
        chunk[i] = static_cast<char>(data.size() >> (24 - 8 * i));
    }
    // The CRC-32 of the format, over the kind and the data.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : chunk.substr(4, 4 + data.size())) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    crc = isSealed ? ~crc : crc;
    for (int i = 0; i < 4; ++i) {
        chunk[chunk.size() - 4 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return chunk;
}

/// The bytes with a chunk put in before the first one of that kind.
std::string WithChunkBefore(std::string png, std::string_view kind, const std::string& chunk) {
    return png.insert(png.find(kind) - 4, chunk);
}

TEST_F(PictureTest, APicturesPixelsLeaveMemoryWithItThoughTheyAreTooFewForABlockOfTheirOwn) {
    // A quarter of a megabyte each, as a mipmap of a page of the atlas, or a small picture halved.
    constexpr Vec2i SIZE{256, 256};
    constexpr int COUNT = 32;
    constexpr int64_t HELD_BYTES = int64_t{4} * SIZE.x * SIZE.y * COUNT;
    std::vector<Bitmap> levels;
    for (int i = 0; i < COUNT; ++i) {
        levels.emplace_back(SIZE, Color32{1, 2, 3, 4});
    }
    // What is made after them and stays keeps them from being the top of a heap, which is given back as it is freed.
    const auto staying = std::make_unique<std::array<char, 256>>();
    const int64_t held = ResidentBytes();
    levels.clear();
    EXPECT_LT(ResidentBytes(), held - HELD_BYTES * 3 / 4) << "left among the heap's free blocks";
    EXPECT_TRUE(staying);
}

TEST_F(PictureTest, APictureThatWaitsEncodedIsCheckedWithoutBeingDecoded) {
    constexpr Vec2i SIZE{2048, 2048};
    constexpr int64_t PIXEL_BYTES = int64_t{4} * SIZE.x * SIZE.y;
    Bitmap stripes(SIZE, {1, 2, 3, 4});
    stripes.Pixels().back() = {5, 6, 7, 8};
    // With a remark, which the check passes over.
    const std::string png = WithChunkBefore(stripes.EncodePng(), "IDAT", Chunk("tEXt", "Comment\0made by a test"s));
    ForgetPeakResident();
    const int64_t before = ResidentBytes();
    const auto texture = Texture::Decode(png, Residency::Encoded);
    EXPECT_LT(PeakResidentBytes() - before, PIXEL_BYTES / 8) << "decoded only to check its bytes";
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), SIZE);
    EXPECT_EQ(texture->Held().Decoded, 0);
    EXPECT_EQ(texture->ReadPixels().At(SIZE.x - 1, SIZE.y - 1), (Color32{5, 6, 7, 8}));
}

TEST_F(PictureTest, ABadPictureGivesNoTextureWhetherItIsDecodedOrWaitsEncoded) {
    const std::string png = Bitmap({16, 16}).EncodePng();
    const size_t rows = png.find("IDAT") + 4;
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"text", "<html>Not found</html>"},
        {"cut short", png.substr(0, png.size() / 2)},
        {"signature alone", png.substr(0, 8)},
        {"huge PNG", std::string(png).replace(16, 8, "\x00\x0F\x00\x00\x00\x0F\x00\x00"s)},
        {"a byte of its rows changed",
         std::string(png).replace(rows + 2, 1, 1, static_cast<char>(png[rows + 2] ^ 0x10))},
        {"a kind that the decoder must know and does not", WithChunkBefore(png, "IDAT", Chunk("QUUX", "abc"))},
        {"huge JPEG", Jpeg("\xF0\x00\xF0\x00"s)},
        {"flat JPEG", Jpeg("\x00\x00\x00\x08"s)},
        {"JPEG without a frame", "\xFF\xD8\xFF\xE0\x00\x00\xFF\xFF"s},
    };
    for (const auto& [name, bytes] : cases) {
        for (const Residency kept : {Residency::Decoded, Residency::Encoded}) {
            EXPECT_EQ(Texture::Decode(bytes, kept), nullptr) << name << ", kept " << static_cast<int>(kept);
        }
    }
    // What its chunks can't vouch for is decoded to know, and taken where the decoder takes it.
    const std::map<std::string, std::string> taken = {
        {"JPEG", Jpeg("\x00\x10\x00\x10"s)},
        {"a remark whose seal is wrong", WithChunkBefore(png, "IDAT", Chunk("tEXt", "Note\0hello"s, false))},
        {"bytes after its end", png + "\n"},
        {"without its end", png.substr(0, png.size() - 12)},
    };
    for (const auto& [name, bytes] : taken) {
        const auto texture = Texture::Decode(bytes, Residency::Encoded);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Size(), Vec2i(16, 16)) << name;
    }
    AddAsset("bad.png", "nonsense");
    EXPECT_THROW(Resources().Find<Sprite>("bad"), AssetError);
}

} // namespace
} // namespace kelmora
