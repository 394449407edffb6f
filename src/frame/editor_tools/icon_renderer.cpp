/*
 * Photographs the scene once on black and once on white, and works out each pixel's colour and
 * coverage from the two. The debug panel's button starts this with the width and height set there.
 * Both pictures are taken in the same call, so they show the same scene and differ only by the
 * background.
 */
#include "frame/editor_tools/icon_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scoped_value.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/logging/logger.hpp"
#include "platform/install_folders.hpp"

namespace kelmora {
namespace {

/// The less of a pixel is covered, the more its two backgrounds differ.
Color32 WithoutBackground(Color32 onBlack, Color32 onWhite) {
    // The full difference means that nothing covers the pixel; alpha would be 0 and the divisions
    // below would fail.
    if (onWhite.R - onBlack.R == UINT8_MAX) {
        return {0, 0, 0, 0};
    }
    const Color black = onBlack.ToColor();
    // White adds 1 - alpha to what black shows. With red at 64 on black and 191 on white, alpha is
    // (64 - 191) / 255 + 1, about 0.5, and dividing by it brings red back to about 128.
    const float alpha = black.R - onWhite.ToColor().R + 1;
    return Color32::From({black.R / alpha, black.G / alpha, black.B / alpha, alpha});
}

} // namespace

void IconRenderer::RenderIcon(const Files::Path& folder) {
    const Bitmap black = RenderOn(Color::Black());
    const Bitmap white = RenderOn(Color::White());
    Bitmap icon(black.Size());
    std::ranges::transform(black.Pixels(), white.Pixels(), icon.Pixels().begin(), WithoutBackground);
    if (std::ranges::all_of(icon.Pixels(), [](Color32 pixel) { return pixel.A == 0; })) {
        // Thrown before the file is touched, so an earlier icon stays as it was.
        throw std::runtime_error(fmt::format("The camera sees nothing, so {}.png was not written.", _fileName));
    }

    const Files::Path file = folder / (_fileName + ".png");
    Files::Replace(file, icon.EncodePng());
    Logger().Info("Image successfully created\n{}", file.string());
}

void IconRenderer::OnCreate() {
    _camera = GetNode().GetScene().Find<Camera>();
    if (!_camera) {
        Log::Error("Couldn't find camera on the scene");
    }
    const auto actions = std::make_shared<OptionContainer>("0. <color=#7bed9f>Icon</color>");
    actions->AddNumberField("Width", _width);
    actions->AddNumberField("Height", _height);
    actions->AddButton("Render", [this] { RenderIcon(InstallFolders::EditorOutput() / BASE_PATH); });
    DebugPanel::AddOptionContainer(actions, this);
}

Bitmap IconRenderer::RenderOn(Color background) {
    const ScopedValue clear(_camera->Clear, CameraClear::Color);
    const ScopedValue color(_camera->BackgroundColor, background);
    return Renderer::Photograph(*_camera, {_width, _height});
}

} // namespace kelmora
