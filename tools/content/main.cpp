/*
 * Ties each subcommand to an action on a game that starts in a temporary home folder. The options
 * fill one shared Request, and the parser calls the chosen command's callback, so the work itself
 * happens inside app.parse. Exceptions pass through it to main, which turns them into an exit
 * status.
 */
#include "platform/temporary_folder.hpp"
#include "tools/content/content_commands.hpp"
#include "tools/drive/driver.hpp"

#include <CLI/CLI.hpp>

namespace {

using namespace kelmora;

constexpr int BAD_SETTING_STATUS = 2;

// Shared by all commands, which works because exactly one of them runs.
struct Request {
    std::string Scene;
    std::string TemplateKey;
    Files::Path Folder;
};

using Action = std::function<void(Driver&)>;

/// The action gets a game of its own, so that no player's files are touched.
CLI::App* AddCommand(CLI::App& app, Request& request, const std::string& name, const std::string& help,
                     const std::string& usualScene, Action action) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("--scene", request.Scene, "The working scene; default: " + usualScene)->type_name("NAME");
    // The request is held by reference, since its options are read only after this callback is
    // set. The scene and the action are copied, because they end with this call.
    return command->callback([&request, usualScene, action] {
        // Declared before the game and so destroyed after it: the folder is still there while the
        // game shuts down.
        const TemporaryFolder home;
        Driver game({.Home = home.Path(), .FirstScene = request.Scene.empty() ? usualScene : request.Scene});
        action(game);
    });
}

void Run(CLI::App& app, int argc, char** argv) {
    // The callbacks refer to this object, so the app must not be parsed again once Run has
    // returned.
    Request request;
    CLI::App* icon =
        AddCommand(app, request, "icon", "Render an icon with transparent edges", "IconRenderer",
                   [&](Driver& game) { ContentCommands::RenderIcon(game, request.TemplateKey, request.Folder); });
    CLI::App* snapshot =
        AddCommand(app, request, "snapshot", "Take a picture of a template", "TemplateSnapshot",
                   [&](Driver& game) { ContentCommands::Snapshot(game, request.TemplateKey, request.Folder); });
    AddCommand(app, request, "validate-board", "Check the board that is laid out in a scene", "LevelEditor",
               [](Driver&) { ContentCommands::ValidateBoard(); });
    CLI::App* save = AddCommand(app, request, "save-board", "Check that board, and write its file", "LevelEditor",
                                [&](Driver& game) { ContentCommands::SaveBoard(game, request.Folder); });

    for (CLI::App* command : {icon, snapshot}) {
        command->add_option("--template", request.TemplateKey, "What to show; default: the scene's own")
            ->type_name("KEY");
    }
    // validate-board is left out, as it writes no file.
    for (CLI::App* command : {icon, snapshot, save}) {
        command->add_option("--out", request.Folder, "The folder to write into")->required()->type_name("DIR");
    }
    app.require_subcommand(1);
    app.parse(argc, argv);
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "kelmora-content: {}\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs the actions of Kelmora's working scenes without a display.", "kelmora-content");
    // The order of the handlers matters. CallForHelp is a kind of ParseError, and would end with
    // status 2 if it were caught as one. BadSetting must likewise come before the general handler,
    // which gives EXIT_FAILURE, for example for a board with faults.
    try {
        Run(app, argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error, BAD_SETTING_STATUS);
    } catch (const BadSetting& error) {
        return Fail(error, BAD_SETTING_STATUS);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}
