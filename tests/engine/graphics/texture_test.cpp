#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/impl/halving.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/render_target.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/preload.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/window/window.hpp"
#include "tests/support/resident_memory.hpp"
#include "tests/support/ui_test.hpp"

#include <condition_variable>

namespace kelmora {
namespace {

/// One picture of the assets whose reads on a worker the test can hold back, to see what the main thread does
/// meanwhile. A read held longer than a test waits goes on by itself, and is counted as overdue.
class HeldFile final : public IAssetSource {
public:
    HeldFile(std::string path, std::string bytes) : _path(std::move(path)), _bytes(std::move(bytes)) {}

    std::vector<std::string> Paths() const override { return {_path}; }
    std::string Read(const std::string&) const override {
        if (!MainThread::IsCurrent()) {
            std::unique_lock lock(_mutex);
            if (_isHolding) {
                ++_heldReads;
                _changed.notify_all();
                if (!_changed.wait_for(lock, PATIENCE, [this] { return !_isHolding; })) {
                    ++_overdue;
                }
            }
        }
        return _bytes;
    }

    void Hold() {
        const std::lock_guard lock(_mutex);
        _isHolding = true;
    }
    /// Until a worker's read is held.
    void WaitForHeldRead() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, PATIENCE, [this] { return _heldReads > 0; });
    }
    void Release() {
        const std::lock_guard lock(_mutex);
        _isHolding = false;
        _changed.notify_all();
    }
    int Overdue() const {
        const std::lock_guard lock(_mutex);
        return _overdue;
    }

private:
    static constexpr std::chrono::seconds PATIENCE{3};

    std::string _path;
    std::string _bytes;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _isHolding = false;
    mutable int _heldReads = 0;
    mutable int _overdue = 0;
};

/// Columns of one texel, red and blue by turns.
Bitmap Stripes(Vec2i size) {
    Bitmap stripes(size, Color32{255, 0, 0, 255});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 1; x < size.x; x += 2) {
            stripes.Pixels()[y * size.x + x] = Color32{0, 0, 255, 255};
        }
    }
    return stripes;
}

/// White wherever it is not clear, with an alpha that varies from texel to texel, and clear texels of other colours.
Bitmap WhiteShapes(Vec2i size) {
    Bitmap shapes(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto alpha = static_cast<uint8_t>((x * 37 + y * 11 + x * y) % 256);
            shapes.Pixels()[y * size.x + x] =
                (x + y) % 7 == 0 ? Color32{30, 90, 200, 0} : Color32{255, 255, 255, alpha};
        }
    }
    return shapes;
}

/// Files of the assets, read at once.
class Files final : public IAssetSource {
public:
    explicit Files(std::map<std::string, std::string> files) : _files(std::move(files)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : _files) {
            paths.push_back(path);
        }
        return paths;
    }
    std::string Read(const std::string& path) const override { return _files.at(path); }

private:
    std::map<std::string, std::string> _files;
};

/// A description that names pictures of which one is shown at a time.
struct Backdrops final : Asset {
    std::shared_ptr<Sprite> Sea;
    std::shared_ptr<Sprite> Land;
    KELMORA_MEMBERS(Backdrops, Sea, Land)
};

class TextureTest : public UiTest {
protected:
    std::shared_ptr<HeldFile> Mount(const std::string& key) {
        auto file = std::make_shared<HeldFile>(key + ".png", Stripes({64, 64}).EncodePng());
        Resources().Mount(file);
        return file;
    }

    /// Shows the picture on the screen, without drawing it yet.
    /// By default at eight texels to a unit, as fine as a test asks for, so that what the test tells decides.
    void ShowPicture(const std::shared_ptr<Texture>& picture, Vec2 size = {8, 8}) {
        _shown = Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[{},{}]}},"RawImage":{{}}}})", size.x, size.y));
        _shown->Get<RawImage>()->SetTexture(picture);
        RunFrames();
    }
    const Ref<Node>& ShownImage() const { return _shown; }

private:
    Window _window{{.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true}};
    Ref<Node> _shown;
};

TEST_F(TextureTest, TheMainThreadDrawsAPictureWithoutWaitingForTheWorkerThatPreparesIt) {
    const auto file = Mount("pictures/held");
    const auto picture = Resources().Get<Texture>("pictures/held");
    DrawFor(PictureUse::DECODED_PATIENCE + 0.1);
    ASSERT_FALSE(picture->IsLoaded());
    ShowPicture(picture);
    file->Hold();
    const ReadiedPictures readied({picture});
    file->WaitForHeldRead();

    const Bitmap frame = Renderer::DrawFrame().ReadPixels();
    EXPECT_EQ(picture->Held().Encoded, 0);
    file->Release();
    Await(readied.Prepared());
    EXPECT_EQ(file->Overdue(), 0) << "the main thread waited for the worker";
    EXPECT_EQ(frame.At(SCREEN_CENTER.x, SCREEN_CENTER.y).A, 255);
}

TEST_F(TextureTest, WhatADescriptionNamesWaitsEncodedUntilItIsReadiedWhileWhatIsAskedForIsDecodedToBeDrawn) {
    const std::string picture = Stripes({64, 64}).EncodePng();
    Resources().Mount(std::make_shared<Files>(std::map<std::string, std::string>{
        {"named/sea.png", picture},
        {"named/land.png", picture},
        {"named/asked.png", picture},
        {"named/backdrops.json", R"({"Sea": "named/sea", "Land": "named/land"})"},
    }));
    const auto backdrops = Resources().Get<Backdrops>("named/backdrops");
    const auto asked = Resources().Get<Sprite>("named/asked")->GetTexture();
    for (const auto& named : {backdrops->Sea->GetTexture(), backdrops->Land->GetTexture()}) {
        EXPECT_EQ(named->GetResidency(), Residency::Encoded);
        EXPECT_EQ(named->Held().Decoded, 0);
        EXPECT_EQ(named->Size(), Vec2i(64, 64));
    }
    EXPECT_EQ(asked->GetResidency(), Residency::Decoded);

    // The one shown is readied, and its first drawing decodes nothing on the main thread.
    const ReadiedPictures readied({backdrops->Sea->GetTexture()});
    Await(readied.Prepared());
    const int64_t decodes = Texture::MainThreadDecodes();
    ShowPicture(backdrops->Sea->GetTexture());
    Renderer::DrawFrame();
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);
    EXPECT_EQ(backdrops->Land->GetTexture()->GetResidency(), Residency::Encoded);
}

TEST_F(TextureTest, WhatIsReadiedWaitsForItsDrawingUntilItsReadyingIsDropped) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    std::optional<ReadiedPictures> readied(std::in_place, std::vector{picture});
    Await(readied->Prepared());
    const int64_t decodes = Texture::MainThreadDecodes();
    DrawFor(PictureUse::READIED_PATIENCE + 1);
    EXPECT_TRUE(picture->IsReadied());
    EXPECT_EQ(picture->GetResidency(), Residency::Resident) << "uploaded in slices";

    // Never drawn, it was readied for nothing, and goes at the next drawn frame.
    readied.reset();
    Renderer::DrawFrame();
    EXPECT_FALSE(picture->IsLoaded());
    EXPECT_EQ(picture->Held().Decoded, 0);
    ShowPicture(picture);
    Renderer::DrawFrame();
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes + 1) << "what is let go is decoded again when it is drawn";
}

TEST_F(TextureTest, AReadyingDroppedBeforeItsPictureIsDrawnLeavesItsPatienceToItsLastUse) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    ShowPicture(picture);
    Renderer::DrawFrame();
    ShownImage()->SetActive(false);
    DrawFor(1);
    std::optional<ReadiedPictures> readied(std::in_place, std::vector{picture});
    Await(readied->Prepared());
    DrawFor(PictureUse::UNUSED_PATIENCE - 3);
    readied.reset();
    Renderer::DrawFrame();
    EXPECT_EQ(picture->GetResidency(), Residency::Resident) << "it was on screen a moment ago";
    DrawFor(2.5);
    EXPECT_EQ(picture->GetResidency(), Residency::Encoded) << "the readying is no use of it";
}

TEST_F(TextureTest, WhatIsDrawnOnceGoesOnlyOnceItIsUnusedForItsPatience) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    ShowPicture(picture);
    DrawFor(PictureUse::DEVICE_PATIENCE + 1);
    EXPECT_EQ(picture->GetResidency(), Residency::Resident) << "drawn all along";

    // Faded out, it is still in use.
    ShownImage()->Get<RawImage>()->SetColor(Color::FromRgb(0xFFFFFF).WithAlpha(0));
    DrawFor(PictureUse::DEVICE_PATIENCE + 1);
    EXPECT_EQ(picture->GetResidency(), Residency::Resident);

    ShownImage()->SetActive(false);
    DrawFor(PictureUse::UNUSED_PATIENCE - 1);
    EXPECT_EQ(picture->GetResidency(), Residency::Resident) << "it was on screen a moment ago";
    DrawFor(1.5);
    EXPECT_EQ(picture->GetResidency(), Residency::Encoded);
}

// A board that a player leaves to stand is looked at again after some twelve seconds; by then what was drawn before it,
// however recently, has gone from the device, and it holds what it draws.
TEST_F(TextureTest, WhatWasDrawnBeforeABoardStoodIsGoneOnceItHasStood) {
    constexpr double STOOD = 12;
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    ShowPicture(picture);
    Renderer::DrawFrame();
    ShownImage()->SetActive(false);
    DrawFor(STOOD);
    EXPECT_EQ(picture->GetResidency(), Residency::Encoded);
    EXPECT_EQ(PictureUse::HeldBytes(), 0);
}

TEST_F(TextureTest, ASharedTargetThatIsNeitherDrawnIntoNorShownGoesByThePicturesRule) {
    const auto shared = std::make_shared<RenderTarget>(Vec2i(64, 64));
    const auto owned = std::make_unique<RenderTarget>(Vec2i(64, 64));
    ShowPicture(shared);
    Renderer::DrawFrame();
    owned->Framebuffer();
    DrawFor(PictureUse::DEVICE_PATIENCE + 1);
    EXPECT_EQ(shared->GetResidency(), Residency::Resident) << "shown all along";

    ShownImage()->SetActive(false);
    DrawFor(PictureUse::UNUSED_PATIENCE - 1);
    EXPECT_EQ(shared->GetResidency(), Residency::Resident) << "it was on screen a moment ago";
    DrawFor(1.5);
    EXPECT_EQ(shared->GetResidency(), Residency::Encoded);
    EXPECT_EQ(owned->GetResidency(), Residency::Resident) << "its owner keeps it";

    // Drawn into again, it is made anew, clear until then.
    glBindFramebuffer(GL_FRAMEBUFFER, shared->Framebuffer());
    EXPECT_EQ(shared->GetResidency(), Residency::Resident);
    EXPECT_EQ(shared->ReadPixels().At(0, 0).A, 0);
}

TEST_F(TextureTest, OfWhatWasDrawnAMomentAgoOnlyTheLatestKeepsItsPlaceOnTheDevice) {
    // Each of 6 MB on the device, or 8 with its mipmaps: one of them fits what the unused may keep.
    const auto older = Texture::Decode(Bitmap({1536, 1024}, Color32{255, 0, 0, 255}).EncodePng());
    const auto newer = Texture::Decode(Bitmap({1536, 1024}, Color32{0, 0, 255, 255}).EncodePng());
    ASSERT_LE(size_t{8} << 20, PictureUse::UNUSED_BUDGET);
    ASSERT_GT(size_t{12} << 20, PictureUse::UNUSED_BUDGET);
    ShowPicture(older, older->Size());
    Renderer::DrawFrame();
    ShownImage()->SetActive(false);
    DrawFor(1);
    ShowPicture(newer, newer->Size());
    Renderer::DrawFrame();
    ShownImage()->SetActive(false);

    DrawFor(PictureUse::DEVICE_PATIENCE - 1.5);
    EXPECT_EQ(older->GetResidency(), Residency::Resident) << "within its patience";
    DrawFor(2);
    EXPECT_EQ(older->GetResidency(), Residency::Encoded);
    EXPECT_EQ(newer->GetResidency(), Residency::Resident);
}

TEST_F(TextureTest, AboveTheBudgetWhatTheLastFrameDidNotUseGoesAtOnceTheOldestFirst) {
    // Each with its mipmaps some two fifths of the budget, so that two of them fit it and three do not.
    const auto side = static_cast<int>(std::sqrt(0.4 * static_cast<double>(PictureUse::BUDGET) * 3 / 16));
    const auto picture = [side](uint8_t red) {
        return Texture::Decode(Bitmap({side, side}, Color32{red, 0, 0, 255}).EncodePng());
    };
    const auto oldest = picture(1);
    const auto older = picture(2);
    const auto drawn = picture(3);
    // Each drawn as large as it is, so that it goes whole.
    const Vec2 size(static_cast<float>(side));
    for (const auto& each : {oldest, older}) {
        ShowPicture(each, size);
        Renderer::DrawFrame();
        ShownImage()->SetActive(false);
        DrawFor(0.5);
    }
    ASSERT_LT(PictureUse::HeldBytes(), PictureUse::BUDGET);
    ASSERT_GT(PictureUse::HeldBytes() * 3 / 2, PictureUse::BUDGET);

    ShowPicture(drawn, size);
    Renderer::DrawFrame();
    EXPECT_EQ(oldest->GetResidency(), Residency::Encoded) << "well within its patience, but the oldest";
    EXPECT_EQ(older->GetResidency(), Residency::Resident);
    EXPECT_EQ(drawn->GetResidency(), Residency::Resident);
    EXPECT_LE(PictureUse::HeldBytes(), PictureUse::BUDGET);
}

// As a quiz is followed by another popup over the board: some 16 MB that the board draws, 21 that the quiz drew, and 11
// that the next one draws. Each of those is drawn within its budget, but beside the quiz's leftovers, which nothing
// draws any more and whose patience has not run out, the next showing would reach the peak of a whole game.
TEST_F(TextureTest, WhatAShowingLeftMakesRoomForTheNextOneOverTheBoard) {
    const auto picture = [](uint8_t red) {
        return Texture::Decode(Bitmap({1024, 1024}, Color32{red, 0, 0, 255}).EncodePng());
    };
    const auto showAll = [&](const std::vector<std::shared_ptr<Texture>>& pictures) {
        std::vector<Ref<Node>> shown;
        for (const auto& each : pictures) {
            ShowPicture(each, Vec2(each->Size()));
            shown.push_back(ShownImage());
        }
        Renderer::DrawFrame();
        return shown;
    };
    // Each 5.3 MB with its mipmaps, drawn whole.
    const std::vector board = {picture(1), picture(2), picture(3)};
    const std::vector quiz = {picture(4), picture(5), picture(6), picture(7)};
    const std::vector next = {picture(8), picture(9)};
    showAll(board);
    for (const Ref<Node>& shown : showAll(quiz)) {
        shown->SetActive(false);
    }
    DrawFor(1);
    ASSERT_EQ(std::ranges::count(quiz, Residency::Resident, &Texture::GetResidency), 4) << "within their patience";

    showAll(next);
    EXPECT_GE(std::ranges::count(quiz, Residency::Encoded, &Texture::GetResidency), 2);
    EXPECT_LE(PictureUse::HeldBytes(), PictureUse::BUDGET);
    for (const auto& drawn : {board, next}) {
        EXPECT_EQ(std::ranges::count(drawn, Residency::Resident, &Texture::GetResidency), std::ssize(drawn));
    }
}

TEST_F(TextureTest, ARefinementAskedForBeforeThePictureWasLetGoIsDropped) {
    Texture::SetScreenDensity(1);
    const auto file = Mount("pictures/refined");
    const auto picture = Resources().Get<Texture>("pictures/refined");
    ShowPicture(picture);
    picture->NoteDrawnDensity(16);
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 3);

    // A finer copy is asked for, and the picture is let go while the worker makes it.
    picture->NoteDrawnDensity(4);
    file->Hold();
    Renderer::DrawFrame();
    file->WaitForHeldRead();
    ShownImage()->SetActive(false);
    DrawFor(PictureUse::UNUSED_PATIENCE + 0.5);
    ASSERT_EQ(picture->GetResidency(), Residency::Encoded);
    file->Release();
    PendingWork::WaitForAll(std::chrono::seconds(5));
    ShownImage()->SetActive(true);
    picture->NoteDrawnDensity(2);
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 1);

    // A new refinement is under way when the old one comes back.
    picture->NoteDrawnDensity(1);
    file->Hold();
    Renderer::DrawFrame();
    file->WaitForHeldRead();
    Engine::Current().Step(FRAME_SECONDS);
    EXPECT_EQ(picture->Halvings(), 1) << "the old refinement took the place of the finer copy";
    file->Release();
    RunUntil([&] { return picture->Halvings() == 0; });
}

TEST_F(TextureTest, AFinerCopyCountsWhatItHoldsOnTheDeviceFromItsFirstSliceBesideTheCopyThatIsDrawn) {
    const Vec2i size{512, 512};
    const auto picture = Texture::Decode(Stripes(size).EncodePng());
    // With its mipmaps, as a software renderer has them; the levels come to a byte less.
    const size_t whole = size_t{4} * size.x * size.y * 4 / 3;
    ShowPicture(picture, Vec2(size / 2));
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 1);
    ASSERT_EQ(picture->GetResidency(), Residency::Resident);
    PictureUse::Sweep();
    const size_t coarse = PictureUse::HeldBytes();

    // Drawn larger, it has a worker make the finer copy, which begins its upload and sends no row yet.
    picture->NoteDrawnDensity(1);
    Renderer::DrawFrame();
    PendingWork::WaitForAll(std::chrono::seconds(5));
    MainThread::RunPosted();
    Texture::UploadQueued(std::chrono::steady_clock::now() + std::chrono::microseconds(20));
    PictureUse::Sweep();
    EXPECT_EQ(PictureUse::HeldBytes() - coarse, 2 * whole - 1) << "its levels, and its room on the device";

    RunUntil([&] { return picture->Halvings() == 0; });
    PictureUse::Sweep();
    EXPECT_EQ(PictureUse::HeldBytes() + whole / 4, coarse + whole) << "the finer copy alone";
}

// A frame that shows a popup draws much for the first time, and the first slice of a finer copy, in which the graphics
// library clears all of its levels, takes a large picture longer than a frame's share of uploads.
TEST_F(TextureTest, AFinerCopyWaitsOutTheFramesThatAreHeldWhileTheCoarserOneIsDrawn) {
    const Vec2i size{1024, 1024};
    const auto picture = Texture::Decode(Stripes(size).EncodePng());
    ShowPicture(picture, Vec2(size / 2));
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 1);
    picture->NoteDrawnDensity(1);
    Renderer::DrawFrame();
    PendingWork::WaitForAll(std::chrono::seconds(5));
    MainThread::RunPosted();
    PictureUse::Sweep();
    const size_t prepared = PictureUse::HeldBytes();

    // Held from between frames, the next frame is the last held.
    Engine::Current().HoldDeferrableWork(2);
    RunFrames(1);
    Renderer::DrawFrame();
    PictureUse::Sweep();
    EXPECT_EQ(PictureUse::HeldBytes(), prepared) << "the finer copy began its upload";
    EXPECT_EQ(picture->Halvings(), 1);

    RunUntil([&] { return picture->Halvings() == 0; }, 0.5);
}

TEST_F(TextureTest, APictureReadiedHalvedHoldsNoMoreThanTheDecodersCopyBesideTheSmallerOne) {
    Texture::SetScreenDensity(1);
    constexpr Vec2i SIZE{2048, 2048};
    constexpr int64_t PIXEL_BYTES = int64_t{4} * SIZE.x * SIZE.y;
    const std::string png = Stripes(SIZE).EncodePng();
    const auto picture = Texture::Decode(png, Residency::Encoded);
    picture->NoteMadeDensity(8);
    // What the first frames and uploads take is not the picture's.
    const ReadiedPictures warmUp({Texture::Decode(Stripes({256, 256}).EncodePng(), Residency::Encoded)});
    Await(warmUp.Prepared());
    DrawFor(0.2);
    const auto peakRise = [](const auto& run) {
        ForgetPeakResident();
        const int64_t before = ResidentBytes();
        run();
        return PeakResidentBytes() - before;
    };
    // What the decoder takes for its one copy, and for its work.
    const int64_t decoding = peakRise([&] { ASSERT_TRUE(Bitmap::Decode(png)); });
    const int64_t readying = peakRise([&] {
        const ReadiedPictures readied({picture});
        Await(readied.Prepared());
    });
    ASSERT_EQ(picture->Halvings(), 3);
    // Halved whole, the quarter alone is 4 MB; the smaller picture and its mipmaps are a fiftieth.
    EXPECT_LT(readying, decoding + PIXEL_BYTES * 3 / 16) << "held a quarter or a second copy on the way";
}

// Such as a theme's backdrop or a country's outline: its alpha alone goes to the device, a quarter of the bytes, and
// draws the pixels that its colours would. The control is the same but for a texel that is not white, which keeps all
// of its colours; of a low alpha, it is premultiplied to what the white one is.
TEST_F(TextureTest, APictureThatIsWhiteWhereNotClearGoesAsItsAlphaAloneAndDrawsAsItsColoursWould) {
    // Of more texels than one slice of an upload sends.
    constexpr Vec2i SIZE{384, 512};
    const Bitmap white = WhiteShapes(SIZE);
    Bitmap control = white;
    ASSERT_EQ(control.At(1, 0).A, 37);
    control.Pixels()[1].R = 254;
    const std::string whitePng = white.EncodePng();
    const std::string controlPng = control.EncodePng();

    EXPECT_EQ(Texture::Decode(whitePng, Residency::Prepared)->Held().Decoded * 4,
              Texture::Decode(controlPng, Residency::Prepared)->Held().Decoded)
        << "the levels";
    // Over colours, where what is drawn shows its alpha as well.
    const Ref<Node> under = Show(R"({"RectTransform":{"SizeDelta":[390,844]},"RawImage":{}})");
    under->Get<RawImage>()->SetTexture(Texture::Decode(Stripes({390, 844}).EncodePng()));
    const Bitmap bare = Renderer::DrawFrame().ReadPixels();

    struct Case {
        std::string_view Name;
        Vec2 DrawnSize;
        bool IsReadied;
        /// Drawn whole a moment before, it keeps that detail for a while.
        bool WasDrawnWhole;
        int Halvings;
    };
    for (const Case& drawn : {Case{"at rest, readied and sent in slices", Vec2(SIZE), true, false, 0},
                              Case{"halved, drawn at once", Vec2(SIZE / 2), false, false, 1},
                              Case{"smaller than its detail, from its mipmaps", Vec2(SIZE) * 0.3f, false, true, 0}}) {
        std::vector<Bitmap> frames;
        std::vector<size_t> deviceBytes;
        for (const std::string* png : {&whitePng, &controlPng}) {
            PictureUse::Sweep();
            const size_t before = PictureUse::HeldBytes();
            const auto picture = Texture::Decode(*png, Residency::Encoded);
            std::optional<ReadiedPictures> readied;
            if (drawn.IsReadied) {
                readied.emplace(std::vector{picture});
                Await(readied->Prepared());
                RunUntil([&] { return picture->GetResidency() == Residency::Resident; });
            }
            if (drawn.WasDrawnWhole) {
                ShowPicture(picture, Vec2(SIZE));
                Renderer::DrawFrame();
                ShownImage()->Destroy();
            }
            ShowPicture(picture, drawn.DrawnSize);
            frames.push_back(Renderer::DrawFrame().ReadPixels());
            EXPECT_EQ(picture->Halvings(), drawn.Halvings) << drawn.Name;
            PictureUse::Sweep();
            deviceBytes.push_back(PictureUse::HeldBytes() - before);
            ShownImage()->Destroy();
            RunFrames(1);
        }
        EXPECT_FALSE(std::ranges::equal(frames[0].Pixels(), bare.Pixels())) << drawn.Name << ": nothing was drawn";
        EXPECT_TRUE(std::ranges::equal(frames[0].Pixels(), frames[1].Pixels())) << drawn.Name;
        EXPECT_EQ(deviceBytes[0], deviceBytes[1] / 4) << drawn.Name << ": on the device";
    }
}

TEST(Halving, StripByStripGivesThePixelsOfTheWholeHalvedInTurn) {
    for (const Vec2i size : {Vec2i(64, 64), Vec2i(67, 45), Vec2i(40, 5), Vec2i(9, 70), Vec2i(3, 33), Vec2i(1, 1)}) {
        Bitmap noise(size);
        uint32_t state = 12345;
        for (Color32& pixel : noise.Pixels()) {
            state = state * 1664525 + 1013904223;
            pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16),
                     static_cast<uint8_t>(state >> 8), static_cast<uint8_t>(state >> 4)};
        }
        for (const bool isField : {false, true}) {
            Bitmap whole = noise;
            if (!isField) {
                Premultiply(whole);
            }
            for (int halvings = 0; halvings <= 4; ++halvings) {
                const Bitmap strips = PremultipliedAndHalved(noise, halvings, isField);
                const std::string name =
                    fmt::format("{} x {}, {} halvings, field {}", size.x, size.y, halvings, isField);
                EXPECT_EQ(strips.Size(), whole.Size()) << name;
                EXPECT_TRUE(std::ranges::equal(strips.Pixels(), whole.Pixels())) << name;
                whole = Halved(whole);
            }
        }
    }
}

// Long after the game began, as a question's pictures or a city's art come: each is about to be shown, and keeps what
// it was decoded to for its patience, but a picture that nothing draws or readies, such as one prepared and never
// queued, goes after it.
TEST_F(TextureTest, WhatAWorkerDecodesLateInAGameKeepsItsPatienceAndThenGoesUnlessDrawnOrReadied) {
    DrawFor(3);
    const std::string bytes = Stripes({64, 64}).EncodePng();
    for (const Residency kept : {Residency::Decoded, Residency::Prepared}) {
        const auto picture = Await(Worker::Run([bytes, kept] { return Texture::Decode(bytes, kept); }));
        ASSERT_TRUE(picture);
        Renderer::DrawFrame();
        Renderer::DrawFrame();
        EXPECT_EQ(picture->GetResidency(), kept) << static_cast<int>(kept) << ": let go as it came";
        EXPECT_GT(picture->Held().Decoded, 0);
        DrawFor(PictureUse::DECODED_PATIENCE + 0.1);
        EXPECT_EQ(picture->GetResidency(), Residency::Encoded) << static_cast<int>(kept) << ": never let go";
        EXPECT_EQ(picture->Held().Decoded, 0);
    }
}

TEST_F(TextureTest, APictureReadiedToUploadIsNotLetGoBeforeItsUpload) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    const ReadiedPictures readied({picture});
    Await(readied.Prepared());
    const int64_t decodes = Texture::MainThreadDecodes();
    DrawFor(PictureUse::DECODED_PATIENCE + 0.5);
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);
    EXPECT_TRUE(picture->IsReadied());
}

TEST_F(TextureTest, ItsDetailFollowsWhatWasDrawnLatelyWithoutFlippingAtAThreshold) {
    struct Case {
        const char* Name;
        float First;
        /// Drawn by turns, a drawing every quarter of a second, for that long.
        std::vector<float> Then;
        double Seconds;
        int Halvings;
    };
    const Case cases[] = {
        {"drawn large, then small for longer than the patience", 1, {8}, 4, 3},
        {"drawn large, then small for less than the patience", 1, {8}, 2, 0},
        {"drawn small, then large", 8, {1}, 1, 0},
        {"drawn large and small by turns", 1, {1, 8}, 4, 0},
        {"drawn about a threshold", 1.9f, {2.2f, 1.9f}, 4, 0},
        {"drawn just short of a threshold", 1.9f, {1.99f}, 4, 0},
        {"drawn just past a threshold, as at rest after an enlargement", 1.9f, {2.05f}, 4, 1},
        {"drawn a little larger than its copy, as at a bounce's peak", 2.2f, {1.7f, 2.2f}, 4, 1},
        {"drawn much larger than its copy", 2.2f, {1.5f}, 1, 0},
    };
    for (size_t index = 0; const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const std::string key = fmt::format("pictures/detail{}", index++);
        Mount(key);
        const auto picture = Resources().Get<Texture>(key);
        ShowPicture(picture);
        picture->NoteDrawnDensity(each.First);
        Renderer::DrawFrame();
        const int first = picture->Halvings();
        for (size_t step = 0; step * 0.25 < each.Seconds; ++step) {
            RunFor(0.25);
            picture->NoteDrawnDensity(each.Then[step % each.Then.size()]);
            Renderer::DrawFrame();
            if (each.Then.size() > 1) {
                EXPECT_EQ(picture->Halvings(), first) << "it flipped at step " << step;
            }
        }
        PendingWork::WaitForAll(std::chrono::seconds(5));
        RunFrames(2);
        EXPECT_EQ(picture->Halvings(), each.Halvings);
        EXPECT_EQ(picture->Held().Decoded, 0) << "the old copy or the new one's levels stayed";
    }
}

// A page whose sprites are made at four texels to a unit, two halvings, and one of them drawn a little larger, at rest:
// the page goes whole while that is drawn, and once it has been let go it is readied again for its art, not for what
// was drawn long ago; drawn so again, it is whole again.
TEST_F(TextureTest, APageThatWasLetGoIsReadiedForItsArtAndNotForWhatADrawingAskedOnce) {
    AddAsset("pictures/page.png", Stripes({64, 64}).EncodePng());
    AddAsset("pictures/icon.sprite.json", R"({"Texture":"pictures/page","Rect":[0,0,64,64],"Scale":4})");
    const auto picture = Resources().Get<Texture>("pictures/page");
    const Ref<Node> node = Show(R"({"RectTransform":{"SizeDelta":[40,40]},"Image":{}})");
    node->Get<Image>()->SetSprite(Resources().Get<Sprite>("pictures/icon"));
    DrawFor(0.1);
    ASSERT_EQ(picture->Halvings(), 0) << "drawn at 1.6 texels to a pixel";

    node->SetActive(false);
    DrawFor(PictureUse::UNUSED_PATIENCE + 1);
    ASSERT_EQ(picture->GetResidency(), Residency::Encoded);
    std::optional<ReadiedPictures> readied(std::in_place, std::vector{picture});
    Await(readied->Prepared());
    DrawFor(0.1);
    EXPECT_EQ(picture->GetResidency(), Residency::Resident);
    EXPECT_EQ(picture->Halvings(), 2) << "readied for what a drawing asked for before it was let go";

    node->SetActive(true);
    DrawFor(0.1);
    PendingWork::WaitForAll(std::chrono::seconds(5));
    DrawFor(0.1);
    EXPECT_EQ(picture->Halvings(), 0) << "art at rest has the detail that it shows";
}

TEST_F(TextureTest, TheFirstFrameOfATweenThatEnlargesAPictureDrawsItWithTheDetailThatItNeeds) {
    const auto file = Mount("pictures/zoomed");
    const auto picture = Resources().Get<Texture>("pictures/zoomed");
    const Ref<Node> node = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
    node->Get<Image>()->SetSprite(std::make_shared<Sprite>(picture));
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 2);

    // The worker that would make the finer copy is held back: the main thread must make it.
    file->Hold();
    Tween::Scale(node, 1.0f, 1).From(4.0f);
    const Bitmap frame = Renderer::DrawFrame().ReadPixels();
    file->Release();
    const auto center = Vec2i(SCREEN_CENTER);
    for (int x = center.x - 4; x < center.x + 4; ++x) {
        const Color32 pixel = frame.At(x, center.y);
        EXPECT_GT(std::abs(pixel.R - pixel.B), 200) << "a coarse copy blends the stripes at x = " << x;
    }
}

// A zoom starts in an update, and is first drawn in the frame after it: time enough for a worker.
TEST_F(TextureTest, AZoomThatIsForeseenHasAWorkerMakeTheFinerCopyForItsFirstFrame) {
    Mount("pictures/zoomed");
    const auto picture = Resources().Get<Texture>("pictures/zoomed");
    const Ref<Node> node = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
    node->Get<Image>()->SetSprite(std::make_shared<Sprite>(picture));
    Renderer::DrawFrame();
    ASSERT_EQ(picture->Halvings(), 2);

    Tween::Scale(node, 1.0f, 1).From(4.0f);
    PendingWork::WaitForAll(std::chrono::seconds(5));
    const int64_t decodes = Texture::MainThreadDecodes();
    const Bitmap frame = Renderer::DrawFrame().ReadPixels();
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes) << "the first frame of the zoom made the finer copy itself";
    EXPECT_EQ(picture->Halvings(), 0);
    const auto center = Vec2i(SCREEN_CENTER);
    const Color32 pixel = frame.At(center.x, center.y);
    EXPECT_GT(std::abs(pixel.R - pixel.B), 200) << "a coarse copy blends the stripes";
}

// As a streak's cross, which waits unseen at the size that it zooms in from, while the slots beside it show the same
// page at rest for longer than the detail's patience, and then zooms in.
TEST_F(TextureTest, ATweenThatWaitsInASequenceAtItsLargestSizeFindsTheDetailThatItNeedsAsItBegins) {
    const auto file = Mount("pictures/waiting");
    const auto picture = Resources().Get<Texture>("pictures/waiting");
    const Ref<Node> root = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"children":[
        {"name":"AtRest","RectTransform":{"SizeDelta":[16,16]},"Image":{}},
        {"name":"Zooming","RectTransform":{"SizeDelta":[16,16]},"Image":{}}]})");
    for (const char* name : {"AtRest", "Zooming"}) {
        root->Find(name)->Get<Image>()->SetSprite(std::make_shared<Sprite>(picture));
    }
    const Ref<Node> zooming = root->Find("Zooming");
    DrawFor(0.1);
    ASSERT_EQ(picture->Halvings(), 2);

    constexpr float WAIT_SECONDS = DrawnDetail::PATIENCE_SECONDS + 1;
    Sequence(zooming.Life())
        .AppendInterval(WAIT_SECONDS)
        .Append(Tween::Fade(zooming->Get<Image>(), 1, 1).From(0.0f))
        .Join(Tween::Scale(zooming, 1.0f, 1).From(4.0f));
    DrawFor(WAIT_SECONDS - 0.1);
    ASSERT_EQ(picture->Halvings(), 2) << "what is drawn at rest keeps only the detail that it shows";
    // The worker that would make the finer copy is held back: the frame that the zoom begins in must have it.
    file->Hold();
    while (zooming->Get<Image>()->GetColor().A == 0) {
        DrawFor(FRAME_SECONDS);
    }
    EXPECT_EQ(picture->Halvings(), 0);
    file->Release();
}

// The sprites tell eight texels to a unit as they load, three halvings. A particle of 8 units that grows to twice
// that shows their 64 texels at 4 to a unit: two halvings in a canvas of a pixel to a unit, and one where a camera
// draws two pixels to a unit.
TEST_F(TextureTest, ParticlesTellTheDetailAtWhichTheirLargestIsDrawnInACanvasAndInTheWorld) {
    constexpr std::string_view EFFECT =
        R"("ParticleSystem":{{"Burst":1,"Life":9,"Size":8,"SizeOverLife":[[0,1],[1,2]],"Sprites":["{}"]}})";
    for (const std::string_view key : {"pictures/flat", "pictures/deep"}) {
        AddAsset(fmt::format("{}.png", key), Stripes({64, 64}).EncodePng());
        AddAsset(fmt::format("{}.sprite.json", key),
                 fmt::format(R"({{"Texture":"{}","Rect":[0,0,64,64],"Scale":8}})", key));
    }
    const auto flat = Resources().Get<Texture>("pictures/flat");
    Show(fmt::format(R"({{"RectTransform":{{}},"UiParticles":{{}},{}}})", fmt::format(EFFECT, "pictures/flat")));
    const auto deep = Resources().Get<Texture>("pictures/deep");
    Build(fmt::format(R"({{"position":[0,0,-10],"Camera":{{"Orthographic":true,"OrthographicSize":{}}}}})",
                      Canvas::REFERENCE_SIZE.y / 4));
    Build(fmt::format("{{{}}}", fmt::format(EFFECT, "pictures/deep")));
    RunFrames();
    Renderer::DrawFrame();
    EXPECT_EQ(flat->Halvings(), 2);
    EXPECT_EQ(deep->Halvings(), 1);
}

TEST_F(TextureTest, ALargePictureThatATweenEnlargesHasItsFinerCopyFromAWorker) {
    Texture::SetScreenDensity(1);
    const auto picture = Texture::Decode(Stripes({1024, 1024}).EncodePng(), Residency::Encoded);
    ShowPicture(picture, {256, 256});
    DrawFor(0.1);
    ASSERT_EQ(picture->Halvings(), 2);

    const int64_t decodes = Texture::MainThreadDecodes();
    Tween::Scale(ShownImage(), 1.0f, 1).From(4.0f);
    Renderer::DrawFrame();
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes) << "the frame that starts the tween waited for the decoding";
    PendingWork::WaitForAll(std::chrono::seconds(5));
    DrawFor(0.1);
    EXPECT_EQ(picture->Halvings(), 0);
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);
}

} // namespace
} // namespace kelmora
