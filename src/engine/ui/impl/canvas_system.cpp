#include "engine/ui/impl/canvas_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

namespace kelmora {
namespace {

/// The scene's index, and the sibling indices down to the node.
std::vector<int> PlaceInScenes(const Node& node) {
    std::vector<int> place;
    for (const Node* step = &node; step; step = step->ParentOrNull()) {
        place.push_back(step->SiblingIndex());
    }
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    place.push_back(std::ranges::find(scenes, &node.GetScene(), &Ref<Scene>::Get) - scenes.begin());
    std::ranges::reverse(place);
    return place;
}

/// How much larger than the screen's canvas a canvas in the world may be drawn and still do with the detail of the
/// screen's.
constexpr float CLOSER_THAN_SCREEN = 1.1f;

/// About the screen pixels to a unit of a canvas in the world, around its pivot.
float PixelsPerUnit(const Canvas& canvas, const DrawPass& pass) {
    const Mat4 toClip = pass.ViewProjection * canvas.GetNode().WorldMatrix();
    const auto onScreen = [&](Vec3 point) {
        const Vec4 clip = toClip * Vec4(point, 1);
        return clip.w > 0 ? Vec2(clip) / clip.w * Vec2(pass.PixelSize) / 2.0f : Vec2(INFINITY);
    };
    const Vec2 pivot = onScreen(Vec3(0));
    return std::max(glm::length(onScreen({1, 0, 0}) - pivot), glm::length(onScreen({0, 1, 0}) - pivot));
}

} // namespace

CanvasSystem::CanvasSystem() {
    Texture::SetScreenDensity(Canvas::ScaleFactor());
    Engine::Current().Schedule(FramePhase::Layout, this, [this] { FitAll(); });
    Screen::Resized().Add(this, &CanvasSystem::FitAll);

    DrawHooks& hooks = Engine::System<DrawHooks>();
    hooks.BeforeDraw.Add(this, &CanvasSystem::PrepareFrame);
    hooks.Overlay.Add(this, &CanvasSystem::DrawOverlay);
    hooks.IsScreenCovered = [self = Ref(this)] { return self && self->_isScreenCovered; };
    hooks.CoveredAtBottom = [self = Ref(this)] { return self ? self->_coveredAtBottom : 0.0f; };
}

CanvasSystem& CanvasSystem::Get() {
    return Engine::System<CanvasSystem>();
}

bool CanvasSystem::IsSeenBy(const Canvas& canvas, const Camera* camera) {
    if (!canvas.IsActiveAndEnabled() || !canvas.IsRoot()) {
        return false;
    }
    if (canvas.Mode() == CanvasMode::World) {
        return camera && camera->Layers.Contains(canvas.GetNode().GetLayer());
    }
    return canvas.WorldCamera().Get() == camera;
}

std::vector<Canvas*> CanvasSystem::RootsSeenBy(const Camera* camera) const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && IsSeenBy(*canvas, camera)) {
            roots.push_back(canvas.Get());
        }
    }
    if (camera) {
        const Vec3 forward = camera->GetNode().Forward();
        std::ranges::stable_sort(roots, {},
                                 [&](Canvas* root) { return -glm::dot(root->GetNode().Position(), forward); });
    } else {
        std::ranges::sort(roots, {}, [](Canvas* root) { return PlaceInScenes(root->GetNode()); });
    }
    return roots;
}

void CanvasSystem::FitAll() {
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (size_t i = 0; i < _canvases.size(); ++i) {
        _canvases[i]->FitToScreen();
    }
    Texture::SetScreenDensity(Canvas::ScaleFactor());
    Layout::Flush();
}

// What ran after the layout phase, such as the end of the frame's destruction, must not be seen half laid out.
void CanvasSystem::PrepareFrame() {
    FitAll();
    _overlay.emplace(RootsSeenBy(nullptr), Purpose::Drawing);
    // What a popup covers stays in use.
    KeepInUse(*_overlay);
    _isScreenCovered = _overlay->DropCovered(Viewpoint());
    _coveredAtBottom = _overlay->CoveredAtBottom(Viewpoint());
}

void CanvasSystem::DrawOverlay(DrawPass& pass) {
    if (_overlay) {
        Draw(*_overlay, pass);
        pass.Triangles.Flush();
        _overlay.reset();
    }
}

void CanvasSystem::KeepInUse(const DisplayList& list) {
    for (const DisplayItem& item : list.Items()) {
        if (item.Drawn && item.Drawn->CurrentMesh().Picture) {
            item.Drawn->CurrentMesh().Picture->Stamp();
        }
    }
}

void CanvasSystem::DrawInWorld(Canvas& canvas, DrawPass& pass) {
    const DisplayList list(std::array{&canvas}, Purpose::Drawing);
    KeepInUse(list);
    // Its pictures are told of densities as the screen's canvas draws them: one that the camera draws larger has them
    // whole.
    // A pivot behind the camera tells nothing, and counts as close.
    if (canvas.Mode() == CanvasMode::World &&
        !(PixelsPerUnit(canvas, pass) <= Canvas::ScaleFactor() * CLOSER_THAN_SCREEN)) {
        for (const DisplayItem& item : list.Items()) {
            if (item.Drawn && item.Drawn->CurrentMesh().Picture) {
                item.Drawn->CurrentMesh().Picture->NoteDrawnDensity(0);
            }
        }
    }
    Draw(list, pass);
}

void CanvasSystem::Draw(const DisplayList& list, DrawPass& pass) {
    if (!_batcher.IsOpen()) {
        pass.Triangles.Defer([this] { _batcher.Finish(); });
        _batcher.Open(Viewpoint(pass.Viewer), pass.ViewProjection);
    }
    for (const DisplayItem& item : list.Items()) {
        Guarded([&] { _batcher.Add(item); });
    }
}

} // namespace kelmora
