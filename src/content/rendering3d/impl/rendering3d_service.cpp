/*
 * Shows one model at a time, together with its lighting, by drawing it through the stage's camera
 * into a texture made for that load. `Setup` has to come first, since `Load` throws without
 * templates and `Ready` then does nothing. `Ready` may start the preparation early; `Load`
 * replaces the former pair, sets up camera and texture, and lets go of what was readied.
 */
#include "content/rendering3d/impl/rendering3d_service.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/render/model.hpp"
#include "engine/render/preload.hpp"
#include "engine/render/renderer.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

constexpr float ORTHOGRAPHIC_SIZE = 2.5f;
constexpr float DEFAULT_FIELD_OF_VIEW = 60;
constexpr int SQUARE_SIDE = 480;

// The reference points into a template owned by `templates`, so it must not outlive that list's
// hold on it. `kind` only words the error.
const Template& FindTemplate(const std::vector<std::shared_ptr<Template>>& templates, RenderedType type,
                             std::string_view kind) {
    for (const auto& candidate : templates) {
        if (candidate->Peek<RenderedType>("type") == type) {
            return *candidate;
        }
    }
    throw std::invalid_argument(fmt::format("There is no {} template of type {}.", kind, type));
}

/// The model's pictures, with its surfaces drawn ahead.
Task<Readied> ReadyAndDrawAhead(std::string key) {
    // The key is a by-value parameter because the coroutine can still be suspended after `Ready`
    // has returned and its local string is gone.
    Readied art = co_await ReadyArt({std::move(key)});
    for (const auto& asset : art->Art) {
        if (const auto* model = dynamic_cast<const Model*>(asset.get())) {
            Renderer::DrawAheadOffscreen(*model);
        }
    }
    co_return art;
}

} // namespace

void Rendering3DService::Ready(RenderedType type) {
    if (!_stage.Template || (_current && _current->type == type)) {
        return;
    }
    const std::string key = FindTemplate(_stage.Template->modelTemplates, type, "model").Key();
    // What the task gives, it holds, until the load takes up the pictures.
    _readying = ReadyAndDrawAhead(key);
}

Ref<IRendered3DObject> Rendering3DService::Load(RenderedType type, RenderCameraType cameraType,
                                                RenderOutputType outputType) {
    if (!_stage.Template) {
        throw std::logic_error("The 3D rendering service has no templates set.");
    }
    // Both lookups come before anything is destroyed, so a missing template throws and leaves the
    // current model standing.
    const Template& model = FindTemplate(_stage.Template->modelTemplates, type, "model");
    const Template& lighting = FindTemplate(_stage.Template->lightingTemplates, type, "lighting");
    // The model, its camera settings and its texture all stay as they are; `cameraType` and
    // `outputType` count only for a fresh load.
    if (_current && _current->type == type) {
        Logger().Info("Already loaded object of type {}", type);
        return _current;
    }
    if (_current) {
        Logger().Info("Automatically unloaded {} to load {}", _current->type, type);
        Unload();
    }

    Logger().Info("Rendering 3D Service loaded {}", type);
    _current = model.Instantiate<Rendered3DObject>(_stage.Parent);
    _currentLighting = lighting.Instantiate<Rendered3DLighting>(_stage.Parent);
    SetCamera(cameraType);
    SetOutput(outputType);
    // Dropped only after the model is made, so that the readied pictures are still held while it
    // is instantiated.
    _readying = {};
    return _current;
}

// A caller's own angle has to be set after `Load`, which puts 60 back for a perspective camera.
void Rendering3DService::SetPerspectiveCamera(float fov) {
    _stage.TextureCamera->Orthographic = false;
    _stage.TextureCamera->FieldOfView = fov;
}

void Rendering3DService::Unload() {
    if (!_current) {
        throw std::logic_error("Trying to unload when nothing has been loaded.");
    }
    std::exchange(_current, nullptr)->GetNode().Destroy();
    std::exchange(_currentLighting, nullptr)->GetNode().Destroy();
    // The last texture is kept, so `CurrentRenderTexture` still returns it after the unload.
    _stage.TextureCamera->SetEnabled(false);
}

void Rendering3DService::SetCamera(RenderCameraType cameraType) {
    if (cameraType == RenderCameraType::Perspective) {
        SetPerspectiveCamera(DEFAULT_FIELD_OF_VIEW);
        return;
    }
    _stage.TextureCamera->Orthographic = true;
    _stage.TextureCamera->OrthographicSize = ORTHOGRAPHIC_SIZE;
}

void Rendering3DService::SetOutput(RenderOutputType outputType) {
    const bool isOverlay = outputType == RenderOutputType::Overlay;
    // The screen's size is read once per load; a later resize does not reach this texture.
    const Vec2i size = isOverlay ? Screen::Size() : Vec2i(SQUARE_SIDE);
    _currentRenderTexture = std::make_shared<RenderTarget>(size);
    _currentRenderTexture->SetName(isOverlay ? "Overlay" : "Sqr300");
    _stage.TextureCamera->Target = _currentRenderTexture;
    // Enabled only once the target is set, or the camera could draw onto the screen.
    _stage.TextureCamera->SetEnabled(true);
    Logger().Info("Rendering 3D Camera Texture {} x {}", size.x, size.y);
    Logger().Info("Rendering 3D Camera Texture {}", _currentRenderTexture->Name());
}

} // namespace kelmora
