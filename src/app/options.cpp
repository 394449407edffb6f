#include "app/options.hpp"

#include "engine/core/enum_name.hpp"
#include "platform/quit_signals.hpp"

#include <CLI/CLI.hpp>

namespace kelmora {
namespace {

constexpr int BAD_SETTING_STATUS = 2;
constexpr int LEAST_SIDE = 100;
constexpr int GREATEST_SIDE = 4096;
/// The end of the year 2199.
constexpr int64_t LATEST_UNIX_SECONDS = 7258118399;

constexpr const char* COMMANDS =
    R"(It reads a command a line and answers each with a line of JSON. Positions are window pixels from the top left.
  wait SECONDS | look | tap X Y | drag X1 Y1 X2 Y2 SECONDS | type TEXT | key NAME | focus on|off
  shot FILE | frames N | quit)";

std::optional<Vec2i> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    const Vec2i size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    const bool isInRange = std::min(size.x, size.y) >= LEAST_SIDE && std::max(size.x, size.y) <= GREATEST_SIDE;
    return sides.size() == 2 && isInRange ? std::optional(size) : std::nullopt;
}

std::optional<std::string> ParseSiteRoot(std::string_view text) {
    while (text.ends_with('/')) {
        text.remove_suffix(1);
    }
    return text.starts_with("http://") || text.starts_with("https://") ? std::optional<std::string>(text)
                                                                       : std::nullopt;
}

std::optional<int64_t> ParseTime(std::string_view text) {
    const auto seconds = ParseNumber<int64_t>(text);
    return seconds >= 0 && seconds <= LATEST_UNIX_SECONDS ? seconds : std::nullopt;
}

struct OptionText {
    std::string Name;
    std::string Form;
    std::string Help;
    /// What a value of the right form must also be, for the message that refuses it.
    std::string Bounds;
};

template <class T, class Parser>
void AddOption(CLI::App& app, const OptionText& text, T& value, Parser parse) {
    const auto read = [&value, parse, text](const std::string& given) {
        const auto parsed = parse(given);
        if (!parsed) {
            const std::string bounds = text.Bounds.empty() ? "" : ", " + text.Bounds;
            throw BadSetting(fmt::format("{} takes {}{}, not \"{}\"", text.Name, text.Form, bounds, given));
        }
        value = *parsed;
    };
    app.add_option_function<std::string>(text.Name, read, text.Help)->type_name(text.Form);
}

void AddGameOptions(CLI::App& app, Options& options) {
    app.add_option("--home", options.Home, "Where everything is saved; default: $XDG_DATA_HOME/kelmora")
        ->type_name("DIR");
    AddOption(app,
              {"--site-root", "URL",
               "The backend, with KELMORA_SIGNING_KEY and KELMORA_CLIENT_MAGIC set; default: the local one"},
              options.SiteRoot, ParseSiteRoot);
    AddOption(app, {"--platform", "android|ios|other", "What the game takes the device for; default: android"},
              options.Device, ParseEnum<DevicePlatform>);
    app.add_option("--scene", options.FirstScene, "The first scene; default: Main")->type_name("NAME");
    const std::string sides = fmt::format("each side from {} to {} pixels", LEAST_SIDE, GREATEST_SIDE);
    AddOption(app, {"--size", "WxH", fmt::format("The window, {}; default: portrait", sides), sides}, options.Size,
              ParseSize);
}

void AddDriverOptions(CLI::App& app, Options& options) {
    app.description("Runs Kelmora without a display, on a clock of 60 frames a second.");
    AddOption(app, {"--seed", "N", "Makes chance repeat"}, options.Seed, ParseNumber<uint64_t>);
    const std::string times = fmt::format("from 0 to {}, the end of 2199", LATEST_UNIX_SECONDS);
    AddOption(app, {"--now", "UNIX_SECONDS", "Where the clock starts; default: now", times}, options.NowUnixSeconds,
              ParseTime);
    app.footer(COMMANDS);
}

} // namespace

int RunProgram(RunMode mode, std::span<char*> arguments, const std::function<void(const Options&)>& run) {
    Options options;
    CLI::App app("Kelmora, a geography board game. The mouse is the finger; F12 opens the debug panel.",
                 mode == RunMode::Driven ? "kelmora-drive" : "kelmora");
    AddGameOptions(app, options);
    if (mode == RunMode::Driven) {
        AddDriverOptions(app, options);
    }
    const auto fail = [&app](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return status;
    };

    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        QuitSignals::Catch();
        run(options);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
    } catch (const CLI::ParseError& error) {
        return fail(error, BAD_SETTING_STATUS);
    } catch (const BadSetting& error) {
        return fail(error, BAD_SETTING_STATUS);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}

} // namespace kelmora
