#pragma once

#include "engine/scene/template.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

/// When it starts, it writes a picture of one template as the main camera sees it, of the screen's size. Pure black
/// becomes transparent, so give the camera a black background.
class TemplateToPNGConverter final : public Component {
public:
    /// Shows the template for a second first, so that whatever pops up when it appears has reached its size. Fails
    /// while no window is open, and when nothing of the template can be seen; then nothing is written.
    Task<> Convert();

    std::shared_ptr<Template> Subject;
    /// Unless it is absolute, below `InstallFolders::EditorOutput`.
    std::string path = "Assets/Resources/Glass.png";

private:
    void OnStart() override;

    KELMORA_COMPONENT(TemplateToPNGConverter, Subject, path)
};

} // namespace kelmora
