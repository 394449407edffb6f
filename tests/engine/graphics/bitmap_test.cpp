#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/resident_memory.hpp"

#include <SDL_image.h>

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

/// A PNG of those colours and bit depth, its samples a pattern that runs through every value that the depth has, kept
/// without compression. `extra` are chunks to put before its rows, such as a palette.
std::string Png(Vec2i size, int depth, int colours, const std::string& extra = "") {
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4}.at(colours);
    const int values = colours == 3 ? 16 : 1 << depth;
    std::string rows;
    for (int y = 0; y < size.y; ++y) {
        rows += '\0';
        uint32_t bits = 0;
        int held = 0;
        for (int x = 0; x < size.x; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                bits = bits << depth | (x * 37 + y * 11 + channel * 91 + x * y * 5) % values;
                for (held += depth; held >= 8; held -= 8) {
                    rows += static_cast<char>(bits >> (held - 8));
                }
            }
        }
        if (held > 0) {
            rows += static_cast<char>(bits << (8 - held));
        }
    }
    // Stored blocks of the compressed form, and its checksum.
    std::string stream = "\x78\x01"s;
    for (size_t at = 0; at < rows.size(); at += 0xFFFF) {
        const size_t length = std::min<size_t>(0xFFFF, rows.size() - at);
        stream += at + length == rows.size() ? '\x01' : '\x00';
        for (const size_t half : {length, ~length}) {
            stream += {static_cast<char>(half), static_cast<char>(half >> 8)};
        }
        stream += rows.substr(at, length);
    }
    uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    for (const uint32_t value : {high >> 8, high, low >> 8, low}) {
        stream += static_cast<char>(value);
    }
    std::string header(13, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<char>(size.x >> (24 - 8 * i));
        header[4 + i] = static_cast<char>(size.y >> (24 - 8 * i));
    }
    header[8] = static_cast<char>(depth);
    header[9] = static_cast<char>(colours);
    return "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", header) + extra + Chunk("IDAT", stream) + Chunk("IEND", "");
}

/// A palette of that many colours.
std::string Palette(int count) {
    std::string colours;
    for (int i = 0; i < count; ++i) {
        colours += {static_cast<char>(i * 15), static_cast<char>(255 - i * 7), static_cast<char>(i * i)};
    }
    return Chunk("PLTE", colours);
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

/// A JPEG of a pattern of colours.
std::string ColourJpeg(Vec2i size) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    for (int y = 0; y < size.y; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < size.x * 3; ++x) {
            row[x] = static_cast<uint8_t>(x / 3 * (x % 3 + 1) + y * 3);
        }
    }
    std::string jpeg;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &jpeg;
    EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, 90), 0) << SDL_GetError();
    return jpeg;
}

/// The pixels that the decoder gives, converted as a whole.
std::vector<Color32> ConvertedWhole(std::string_view bytes) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    std::vector<Color32> pixels;
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const std::byte*>(converted->pixels) +
                                                           static_cast<ptrdiff_t>(y) * converted->pitch);
        pixels.insert(pixels.end(), row, row + converted->w);
    }
    return pixels;
}

TEST_F(PictureTest, EveryFormOfPictureDecodesToThePixelsOfTheDecodersOwnFormConvertedWhole) {
    // Of a width whose rows don't fill their last word, and of many strips.
    constexpr Vec2i SIZE{301, 45};
    const std::map<std::string, std::string> cases = {
        {"grey, 1 bit", Png(SIZE, 1, 0)},
        {"grey", Png(SIZE, 8, 0)},
        {"grey, 16 bits", Png(SIZE, 16, 0)},
        {"grey with a transparent one", Png(SIZE, 8, 0, Chunk("tRNS", "\x00\x11"s))},
        {"grey and alpha", Png(SIZE, 8, 4)},
        {"grey and alpha, 16 bits", Png(SIZE, 16, 4)},
        {"colour", Png(SIZE, 8, 2)},
        {"colour, 16 bits", Png(SIZE, 16, 2)},
        {"colour with a transparent one", Png(SIZE, 8, 2, Chunk("tRNS", "\x00\x00\x00\x5B\x00\xB6"s))},
        {"colour and alpha, 16 bits", Png(SIZE, 16, 6)},
        {"palette", Png(SIZE, 8, 3, Palette(16))},
        {"palette of fewer colours than its pixels name", Png(SIZE, 8, 3, Palette(5))},
        {"palette of 4 bits, some partly transparent",
         Png(SIZE, 4, 3, Palette(16) + Chunk("tRNS", "\xFF\x80\x00\x40"s))},
        {"palette with a transparent one", Png(SIZE, 8, 3, Palette(16) + Chunk("tRNS", "\xFF\xFF\x00"s))},
        {"grey JPEG", Jpeg("\x00\x64\x00\x28"s)},
        {"colour JPEG", ColourJpeg(SIZE)},
    };
    for (const auto& [name, bytes] : cases) {
        const auto decoded = Bitmap::Decode(bytes);
        ASSERT_TRUE(decoded) << name;
        const std::vector<Color32> expected = ConvertedWhole(bytes);
        ASSERT_EQ(expected.size(), decoded->Pixels().size()) << name;
        EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), expected)) << name;
        // Each but the JPEG of one grey shows its pattern, so that a row left out or read as nothing is seen.
        EXPECT_EQ(std::ranges::count(expected, expected.front()) == std::ssize(expected), name == "grey JPEG") << name;
    }
}

TEST_F(PictureTest, ALargePictureOfAnotherFormIsHeldOnceAsItIsConverted) {
    constexpr Vec2i SIZE{2048, 2048};
    constexpr int64_t PIXEL_BYTES = int64_t{4} * SIZE.x * SIZE.y;
    const std::map<std::string, std::string> cases = {
        {"JPEG", ColourJpeg(SIZE)},
        {"palette", Png(SIZE, 8, 3, Palette(16))},
    };
    for (const auto& [name, bytes] : cases) {
        ForgetPeakResident();
        const int64_t before = ResidentBytes();
        const auto decoded = Bitmap::Decode(bytes);
        ASSERT_TRUE(decoded) << name;
        // A little more than the picture, for the decoder's work and the address sanitizer's shadow of what is taken.
        EXPECT_LT(PeakResidentBytes() - before, PIXEL_BYTES * 6 / 5) << name << " held beside what it was decoded to";
        EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), ConvertedWhole(bytes))) << name;
    }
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
