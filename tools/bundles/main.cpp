/*
 * Reads the command line and runs one of two commands, which build a manifest or publish bundles.
 * A failure that reaches main as an exception is printed to stderr and ends with status 2.
 */
#include "tools/bundles/bundle_publisher.hpp"
#include "tools/bundles/manifest_builder.hpp"

#include <CLI/CLI.hpp>

namespace {

using namespace kelmora;

constexpr int BAD_SETTING_STATUS = 2;

int Run(int argc, char** argv) {
    CLI::App app("Makes Kelmora's content bundles and their manifest.", "kelmora-bundles");
    // No subcommand at all is let through the parser, and is turned into an error of our own
    // further down.
    app.require_subcommand(0, 1);
    std::string version;
    int platformId = 0;
    // Both commands fill this variable, one through --folder and the other through --assets; at
    // most one of them can be given.
    Files::Path folder;
    Files::Path backendFolder;

    CLI::App* manifest = app.add_subcommand("manifest", "Write manifest.json for a folder of bundles");
    manifest->add_option("--version", version, "The content's dotted version")->required();
    manifest->add_option("--platform", platformId, "1 for Android, 2 for iOS")->required()->check(CLI::Range(1, 2));
    manifest->add_option("--folder", folder, "The bundles")->required()->check(CLI::ExistingDirectory);

    CLI::App* publish = app.add_subcommand("publish", "Pack the built assets for the game and the local backend");
    publish->add_option("--version", version, "The content's dotted version")->required();
    publish->add_option("--assets", folder, "The built assets")->required()->check(CLI::ExistingDirectory);
    publish->add_option("--backend", backendFolder, "The local backend's content")->required();

    // A call for help is an exception too. It is answered here, where the app is in scope, before
    // main could report it as an error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    }
    if (*manifest) {
        // False means a malformed version, which Describe has already logged.
        return ManifestBuilder::Build(version, platformId, folder) ? EXIT_SUCCESS : BAD_SETTING_STATUS;
    }
    if (!*publish) {
        throw std::invalid_argument("a command is required: manifest or publish");
    }
    PublishBundles(version, folder, backendFolder);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelmora-bundles: {}\n", error.what());
        return BAD_SETTING_STATUS;
    }
}
