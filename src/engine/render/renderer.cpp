#include "engine/render/renderer.hpp"

#include "engine/core/scoped_value.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/render/impl/camera_pass.hpp"
#include "engine/render/impl/placed_surface.hpp"
#include "engine/render/model.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace kelmora {
namespace {

/// Turned UI reaches this many pixels before and behind the screen.
constexpr float OVERLAY_DEPTH = 1e5f;
/// Of a band that the overlay hides, these rows are drawn all the same, since the edge filter reads a little beyond
/// what it writes.
constexpr float FILTERED_REACH = 4;

struct PictureHolds final : Object {
    int Count = 0;
};

class FrameRenderer final : public Object {
public:
    // Deleting a large picture takes the graphics library milliseconds, which a frame would pay for, and the frame
    // that shows a popup most of all, since that popup's opening lets go of what the view shows no longer.
    FrameRenderer() {
        Engine::Current().BetweenFrames.Add(this, [] {
            if (Gl::HasContext()) {
                Gl::CollectGarbage();
            }
        });
    }

    RenderTarget& DrawFrame(DrawQuality wanted) {
        if (Renderer::IsPictureHeld() && _frame && _frame->Size() == FrameSize()) {
            _drawCalls = 0;
            _triangleCount = 0;
            _placedVertices = 0;
            return *_frame;
        }
        const int64_t drawsBefore = Gl::DrawCallCount();
        const int64_t trianglesBefore = Gl::TriangleCount();
        const int64_t placedBefore = PlacedSurface::VerticesPlaced();
        const QualityPreset quality = QualityPreset::For(wanted);
        Prepare();
        if (!_frame || _frame->Size() != FrameSize()) {
            _frame = std::make_unique<RenderTarget>(FrameSize());
        }

        const DrawHooks& hooks = Engine::System<DrawHooks>();
        const bool isCovered = hooks.IsScreenCovered && hooks.IsScreenCovered();
        const float hiddenBelow = hooks.CoveredAtBottom ? std::max(hooks.CoveredAtBottom() - FILTERED_REACH, 0.0f) : 0;
        const std::vector<Camera*> cameras = Camera::All();
        // What the screen's cameras draw before the last that clears all of it is wiped at once.
        const auto lastFilling = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
            return !camera->Target && FillsScreen(*camera);
        });
        const Camera* firstSeen = lastFilling == cameras.rend() ? nullptr : *lastFilling;
        bool isWiped = firstSeen != nullptr;
        bool isFrameBlank = true;
        for (const Camera* camera : cameras) {
            isWiped = isWiped && camera != firstSeen;
            if (camera->Target) {
                Guarded([&] { _cameraPass.Draw(*camera, *camera->Target, quality); });
            } else if (!isCovered && !isWiped) {
                if (std::exchange(isFrameBlank, false) && !FillsScreen(*camera)) {
                    ClearFrame();
                }
                Guarded([&] { _cameraPass.Draw(*camera, *_frame, quality, hiddenBelow); });
            } else {
                // What it would draw is only covered or wiped, and is still in use.
                Guarded([&] { _cameraPass.KeepInUse(*camera, *_frame); });
            }
        }
        if (isFrameBlank) {
            ClearFrame();
        }
        Guarded([this] { DrawOverlay(); });
        PictureUse::Sweep();
        _drawCalls = static_cast<int>(Gl::DrawCallCount() - drawsBefore);
        _triangleCount = static_cast<int>(Gl::TriangleCount() - trianglesBefore);
        _placedVertices = PlacedSurface::VerticesPlaced() - placedBefore;
        return *_frame;
    }

    // Called outside the frames too, by tools that take many pictures in a row.
    void DrawIntoTarget(const Camera& camera, RenderTarget& target) {
        Gl::CollectGarbage();
        Prepare();
        _cameraPass.Draw(camera, target, QualityPreset::For(DrawQuality::Best));
    }

    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangleCount; }
    int64_t PlacedVertices() const { return _placedVertices; }

    ReadiedMeshes PlaceAhead(std::span<const MeshRenderer* const> renderers) {
        auto hold = std::make_shared<const int>(0);
        _cameraPass.PlaceAhead(renderers, hold);
        return hold;
    }

private:
    static Vec2i FrameSize() { return glm::min(Screen::Size(), Vec2i(Bitmap::MAX_SIDE)); }

    static bool FillsScreen(const Camera& camera) {
        return camera.Clear == CameraClear::Color && camera.PixelRect() == Rect{Vec2(0), Screen::Size()};
    }

    void Prepare() {
        Guarded([] { Engine::System<DrawHooks>().BeforeDraw.Raise(); });
        _cameraPass.BeginFrame();
    }

    void ClearFrame() {
        glBindFramebuffer(GL_FRAMEBUFFER, _frame->Framebuffer());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void DrawOverlay() {
        const Vec2 size = _frame->Size();
        glBindFramebuffer(GL_FRAMEBUFFER, _frame->Framebuffer());
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        Gl::SetMode(Gl::Mode::Overlay);
        const Mat4 projection = glm::orthoLH_NO(0.0f, size.x, size.y, 0.0f, -OVERLAY_DEPTH, OVERLAY_DEPTH);
        DrawPass pass{nullptr, projection, size, _triangles};
        _triangles.Begin(projection);
        Engine::System<DrawHooks>().Overlay.Raise(pass);
        _triangles.Flush();
    }

    TriangleBatch _triangles;
    CameraPass _cameraPass{_triangles};
    std::unique_ptr<RenderTarget> _frame;
    int _drawCalls = 0;
    int _triangleCount = 0;
    int64_t _placedVertices = 0;
};

} // namespace

PictureHold::PictureHold() {
    ++Engine::System<PictureHolds>().Count;
}

PictureHold::~PictureHold() {
    if (Engine::Exists()) {
        --Engine::System<PictureHolds>().Count;
    }
}

bool Renderer::CanDraw() {
    return Gl::HasContext();
}

bool Renderer::IsPictureHeld() {
    return Engine::System<PictureHolds>().Count > 0;
}

// Nothing is drawn, so nothing is used; the pictures' patience waits for the next drawn frame.
void Renderer::KeepHouse() {
    // Without a context nothing is on the device.
    if (Gl::HasContext()) {
        Gl::CollectGarbage();
    }
}

RenderTarget& Renderer::DrawFrame(DrawQuality quality) {
    return Engine::System<FrameRenderer>().DrawFrame(quality);
}

void Renderer::DrawIntoTarget(const Camera& camera) {
    RenderTarget& target = Require(camera.Target);
    if (Gl::HasContext()) {
        Engine::System<FrameRenderer>().DrawIntoTarget(camera, target);
    }
}

Bitmap Renderer::Photograph(Camera& camera, Vec2i size) {
    if (!CanDraw()) {
        throw std::runtime_error("Nothing can be drawn while no window is open.");
    }
    const ScopedValue target(camera.Target, std::make_shared<RenderTarget>(size));
    DrawIntoTarget(camera);
    return camera.Target->ReadPixels();
}

void Renderer::DrawAheadOffscreen(const Model& model) {
    for (const Model::Part& part : model.Parts) {
        for (const Surface& surface : part.Surfaces) {
            if (surface.Look && surface.Geometry) {
                BatchKey key = SurfaceState::KeyOf(surface);
                key.OnLayer = Layer::Offscreen;
                MeshShaders::DrawAheadWithoutShadows(key);
            }
        }
    }
}

int Renderer::DrawCalls() {
    return Engine::System<FrameRenderer>().DrawCalls();
}

int Renderer::Triangles() {
    return Engine::System<FrameRenderer>().Triangles();
}

int64_t Renderer::PlacedVertices() {
    return Engine::System<FrameRenderer>().PlacedVertices();
}

ReadiedMeshes Renderer::ReadyMeshesBelow(const Node& root) {
    std::vector<const MeshRenderer*> renderers;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderers.push_back(renderer.Get());
    }
    return Engine::System<FrameRenderer>().PlaceAhead(renderers);
}

} // namespace kelmora
