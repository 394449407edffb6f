/*
 * Runs the tools that sit in a working scene. A command finds its tool, puts a template in place
 * if one is named, and runs as many frames as the work needs. A scene without the tool or an
 * unknown template throws BadSetting.
 */
#include "tools/content/content_commands.hpp"

#include "board/editor/board_serialiser.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/editor_tools/icon_renderer.hpp"
#include "frame/editor_tools/template_to_png_converter.hpp"
#include "tools/drive/driver.hpp"

namespace kelmora::ContentCommands {
namespace {

// The fault is reported against --scene, because the scene decides which tools can be found.
template <class Tool>
Ref<Tool> FindTool() {
    const Ref<Tool> tool = Scenes::Find<Tool>();
    if (!tool) {
        throw BadSetting(fmt::format("--scene: {} has no {}", Scenes::Active().Name(), TypeName<Tool>()));
    }
    return tool;
}

std::shared_ptr<Template> FindTemplate(const std::string& key) {
    const auto found = Resources().Find<Template>(key);
    if (!found) {
        throw BadSetting(fmt::format("--template: there is no template \"{}\"", key));
    }
    return found;
}

std::string LastName(const std::string& key) {
    return Files::Path(key).filename();
}

} // namespace

void RenderIcon(Driver& game, const std::string& templateKey, const Files::Path& folder) {
    const auto renderer = FindTool<IconRenderer>();
    if (!templateKey.empty()) {
        // What the scene showed goes first, so that the icon holds the template alone.
        renderer->GetNode().DestroyChildren();
        FindTemplate(templateKey)->Instantiate(&renderer->GetNode())->SetActive(true);
        renderer->SetFileName(LastName(templateKey));
    }
    // Whatever pops up when it appears has then reached its size.
    game.Wait(1);
    game.OpenWindow();
    renderer->RenderIcon(folder);
}

void Snapshot(Driver& game, const std::string& templateKey, const Files::Path& folder) {
    const auto converter = FindTool<TemplateToPNGConverter>();
    // Switched off before any frame runs; the conversion is started by hand below.
    converter->SetEnabled(false);
    if (!templateKey.empty()) {
        converter->Subject = FindTemplate(templateKey);
        converter->path = templateKey + ".png";
    }
    // Only the last part of the path is kept. The key "Props/Tree" becomes "Props/Tree.png" above
    // and then "Tree.png" in the folder, and a path from the scene is cut in the same way.
    converter->path = std::filesystem::absolute(folder / LastName(converter->path));
    game.OpenWindow();
    const Task<> converting = converter->Convert();
    game.WaitUntil([&] { return converting.IsDone(); });
    // Asked for so that a conversion that failed throws here, since IsDone alone does not tell
    // success from failure.
    converting.Result();
}

void ValidateBoard() {
    std::vector<std::string> errors;
    FindTool<BoardSerialiser>()->Validate(errors);
    if (!errors.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    }
}

void SaveBoard(Driver& game, const Files::Path& folder) {
    // Throws on any fault, so Save is not started for a faulty board.
    ValidateBoard();
    const auto serialiser = FindTool<BoardSerialiser>();
    serialiser->AREA_BASE_PATH = folder;
    const Task<bool> saving = serialiser->Save();
    game.WaitUntil([&] { return saving.IsDone(); });
    saving.Result();
}

} // namespace kelmora::ContentCommands
