/*
 * Runs the backend as a program of its own. ReadSettings builds the settings from options and two
 * environment variables, and ServeUntilSignalled holds a LocalBackend until SIGINT or SIGTERM
 * comes. Errors are thrown up to main, which logs them and ends with status 2.
 */
#include "server/local_backend.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace kelmora::server;

constexpr int BadSettingStatus = 2;
constexpr int HighestPort = 65535;

void Log(const std::string& line) {
    fmt::print(stderr, "kelmora-backend: {}\n", line);
}

/// The programs lie in `build/<preset>/bin/`, the content in `build/assets.backend/`.
std::filesystem::path DefaultContentFolder() {
    // Starts from the executable and not the working directory: /x/build/dev/bin/kelmora-backend
    // gives /x/build/assets.backend.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../assets.backend").lexically_normal();
}

std::string Variable(const char* name, bool (*isValid)(std::string_view), std::string_view form) {
    const char* value = std::getenv(name);
    if (!value || !isValid(value)) {
        // Names the variable and the form but not the value, as that is a secret and the message
        // ends up in the log.
        throw std::runtime_error(fmt::format("{} must be set to {}", name, form));
    }
    return value;
}

/// Nothing when only the help was asked for.
std::optional<Settings> ReadSettings(int argc, char** argv) {
    Settings settings{.ContentFolder = DefaultContentFolder(), .LogError = Log};
    CLI::App app("Kelmora's local backend, on the loopback interface.", "kelmora-backend");
    app.add_option("--port", settings.Port, "The port to listen on; 0, the default, takes a free one")
        ->check(CLI::Range(0, HighestPort));
    app.add_option("--state", settings.StateFolder, "The folder that keeps the players (required)")->type_name("DIR");
    app.add_option("--content", settings.ContentFolder, "The areas, quizzes and pictures; default: the built ones")
        ->check(CLI::ExistingDirectory);
    app.footer(fmt::format("It needs the variables {} (an upper-case GUID) and {} (9 hexadecimal digits).",
                           SigningKeyVariable, ClientMagicVariable));
    try {
        // Other parse errors aren't caught here and reach main, as CLI11 derives them from
        // std::runtime_error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    // Checked here, as the parser would name a missing option in place of an unknown one.
    if (settings.StateFolder.empty()) {
        throw std::runtime_error("--state is required");
    }
    // With the keys set here, WithDefaults neither reads nor writes the key file.
    settings.Keys = Keys{Variable(SigningKeyVariable, IsSigningKey, "an upper-case GUID"),
                         Variable(ClientMagicVariable, IsClientMagic, "9 hexadecimal digits")};
    return settings;
}

void ServeUntilSignalled(Settings settings) {
    // Blocked before the backend's threads start, so that only sigwait sees them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // New threads inherit the mask. A signal that arrives during the start stays pending, and
    // sigwait then takes it at once.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    const LocalBackend backend(std::move(settings));
    fmt::print("Listening on {}\n", backend.SiteRoot());
    // Into a pipe stdout is fully buffered, and a parent waiting for the address would not see it.
    std::fflush(stdout);
    int received = 0;
    // The backend is destroyed on return, and main then ends with EXIT_SUCCESS.
    sigwait(&quitSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (std::optional<Settings> settings = ReadSettings(argc, argv)) {
            ServeUntilSignalled(std::move(*settings));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log(error.what());
        return BadSettingStatus;
    }
}
