#pragma once

#include "engine/scene/template.hpp"

namespace kelmora {

/// When it starts, it writes a picture of one template as the main camera sees it, of the screen's size. Pure black
/// becomes transparent, so give the camera a black background.
class TemplateToPNGConverter final : public Component {
public:
    /// Throws while no window is open.
    void Convert();

    std::shared_ptr<Template> Subject;
    /// Unless it is absolute, below `InstallFolders::EditorOutput`.
    std::string path = "Assets/Resources/Glass.png";

private:
    void OnStart() override;

    KELMORA_COMPONENT(TemplateToPNGConverter, Subject, path)
};

} // namespace kelmora
