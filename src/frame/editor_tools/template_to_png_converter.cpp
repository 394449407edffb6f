/*
 * Places a copy of the template in the scene, lets it settle, photographs it through the main
 * camera and writes the result as a PNG. This runs once at the start if drawing is possible, and
 * again at each press of the debug panel's button.
 */
#include "frame/editor_tools/template_to_png_converter.hpp"

#include "engine/debug_panel/debug_panel.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/render/renderer.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "platform/install_folders.hpp"

namespace kelmora {
namespace {

constexpr float SETTLE_SECONDS = 1;

bool ShowsNothing(const Bitmap& picture) {
    return std::ranges::all_of(picture.Pixels(), [](Color32 pixel) { return pixel.A == 0; });
}

} // namespace

Task<> TemplateToPNGConverter::Convert() {
    const Ref<Node> copy = Subject->Instantiate({}, Vec3(0), NO_ROTATION);
    co_await Delay::For(this, SETTLE_SECONDS);
    Bitmap picture;
    try {
        picture = Renderer::Photograph(*Camera::Main(), Screen::Size());
    } catch (...) {
        // The copy must also go when the photograph fails, or it would stay in the scene.
        copy->Destroy();
        throw;
    }
    copy->Destroy();
    // Only exact, opaque black matches, also inside the template; a red of 1 is enough to keep a
    // pixel. This has to come before the check below, which counts only fully transparent pixels
    // as nothing.
    std::ranges::replace(picture.Pixels(), Color32{0, 0, 0, UINT8_MAX}, Color32{0, 0, 0, 0});
    if (ShowsNothing(picture)) {
        throw std::runtime_error(fmt::format("Nothing of {} can be seen, so no picture was written.", Subject->Key()));
    }

    const Files::Path file = InstallFolders::EditorOutput() / path;
    Files::Replace(file, picture.EncodePng());
    Logger().Info("Snapshot saved to {}", file.string());
}

void TemplateToPNGConverter::OnStart() {
    const auto actions = std::make_shared<OptionContainer>("0. <color=#7bed9f>Template</color>");
    actions->AddButton("Snapshot", [this] { Convert(); });
    DebugPanel::AddOptionContainer(actions, this);
    if (Renderer::CanDraw()) {
        Convert();
    } else {
        Logger().Warning("No window is open, so no snapshot was taken.");
    }
}

} // namespace kelmora
