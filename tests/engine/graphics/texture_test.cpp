#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/preload.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/window/window.hpp"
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

class TextureTest : public UiTest {
protected:
    std::shared_ptr<HeldFile> Mount(const std::string& key) {
        auto file = std::make_shared<HeldFile>(key + ".png", Stripes({64, 64}).EncodePng());
        Resources().Mount(file);
        return file;
    }

    /// Shows the picture on the screen, without drawing it yet.
    void ShowPicture(const std::shared_ptr<Texture>& picture) {
        Show(R"({"RectTransform":{"SizeDelta":[64,64]},"RawImage":{}})")->Get<RawImage>()->SetTexture(picture);
        RunFrames();
    }

private:
    Window _window{{.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true}};
};

TEST_F(TextureTest, TheMainThreadDrawsAPictureWithoutWaitingForTheWorkerThatPreparesIt) {
    const auto file = Mount("pictures/held");
    const auto picture = Resources().Get<Texture>("pictures/held");
    ShowPicture(picture);
    picture->Shelve();
    file->Hold();
    const Task<> readying = PreparePictures({picture});
    file->WaitForHeldRead();

    const Bitmap frame = Renderer::DrawFrame().ReadPixels();
    Texture::ShelveUndrawn();
    EXPECT_EQ(picture->Held().Encoded, 0);
    file->Release();
    Await(readying);
    EXPECT_EQ(file->Overdue(), 0) << "the main thread waited for the worker";
    EXPECT_EQ(frame.At(SCREEN_CENTER.x, SCREEN_CENTER.y).A, 255);
}

TEST_F(TextureTest, APreparedPictureThatIsLetGoGoesEvenIfNothingQueuedItsUpload) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    Await(Texture::Prepare(picture));
    ASSERT_NE(picture->Held().Decoded, 0);
    UnloadUndrawn({picture}, 0);
    RunFor(6);
    EXPECT_EQ(picture->Held().Decoded, 0);
    EXPECT_FALSE(picture->IsLoaded());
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
    Renderer::DrawFrame();
    EXPECT_TRUE(picture->Unload());
    PendingWork::WaitForAll(std::chrono::seconds(5));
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

TEST_F(TextureTest, APictureQueuedToUploadIsNotShelvedBeforeItsUpload) {
    const auto picture = Texture::Decode(Stripes({64, 64}).EncodePng());
    Texture::UploadSoon(picture);
    Await(Texture::Prepare(picture));
    picture->Shelve();
    const int64_t decodes = Texture::MainThreadDecodes();
    RunFrames(2);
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
        {"drawn large, then small for longer than the patience", 1, {8}, 4, 2},
        {"drawn large, then small for less than the patience", 1, {8}, 2, 0},
        {"drawn small, then large", 8, {1}, 1, 0},
        {"drawn large and small by turns", 1, {1, 8}, 4, 0},
        {"drawn about a threshold", 1.9f, {2.2f, 1.9f}, 4, 0},
        {"drawn past a threshold by less than the margin", 1.9f, {2.2f}, 4, 0},
        {"drawn past a threshold by more than the margin", 1.9f, {2.6f}, 4, 1},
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

} // namespace
} // namespace kelmora
