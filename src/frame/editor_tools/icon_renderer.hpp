#pragma once

#include "engine/files/files.hpp"
#include "engine/graphics/camera.hpp"

namespace kelmora {

/// Turns what the scene's camera sees into a picture file with soft, transparent edges.
class IconRenderer final : public Component {
public:
    /// Below `InstallFolders::EditorOutput`: where the debug panel's button writes.
    static constexpr auto BASE_PATH = "Assets/Resources/Icons";

    void SetFileName(std::string withoutExtension) { _fileName = std::move(withoutExtension); }
    /// Draws the scene twice, and waits for the device. Throws while no window is open, and when the camera sees
    /// nothing; then nothing is written.
    void RenderIcon(const Files::Path& folder);

private:
    void OnCreate() override;
    Bitmap RenderOn(Color background);

    Ref<Camera> _camera;
    int _width = 512;
    int _height = 512;
    std::string _fileName;
    KELMORA_COMPONENT(IconRenderer, _width, _height, _fileName)
};

} // namespace kelmora
