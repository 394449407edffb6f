/*
 * Gives the program one shared logger behind an interface. A call with a format and values is
 * rendered by a template and passed to the virtual overload of the same name, so an implementation
 * sees only finished text and exceptions. Rendering comes first, so a message that the
 * implementation then drops by level still costs its formatting. The shared instance has to be set
 * before the first log call.
 */
#pragma once

#include "engine/core/enum_name.hpp"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string_view>

namespace kelmora {

enum class LogLevel { Debug, Info, Warning, Error };

/// The tags with which messages begin, as a rule followed by a blank.
namespace LogChannel {
inline constexpr std::string_view Analytics = "#Analytics#";
inline constexpr std::string_view Audio = "#Audio#";
inline constexpr std::string_view AssetBundles = "#AssetBundles#";
inline constexpr std::string_view Addressables = "#Addressables#";
inline constexpr std::string_view IO = "#IO#";
inline constexpr std::string_view Networking = "#Networking#";
inline constexpr std::string_view Tools = "#Tools#";
inline constexpr std::string_view Notifications = "#Notifications#";
inline constexpr std::string_view Performance = "#Performance#";
inline constexpr std::string_view Bootstrapper = "#Bootstrapper#";
inline constexpr std::string_view Board = "#Board#";
inline constexpr std::string_view Exploration = "#Exploration#";
inline constexpr std::string_view Minigame = "#Minigame#";
inline constexpr std::string_view Quizzes = "#Quizzes#";
inline constexpr std::string_view Experiments = "#Experiments#";
inline constexpr std::string_view States = "#States#";
inline constexpr std::string_view Debug = "#Debug#";
inline constexpr std::string_view Progression = "#Progression#";
inline constexpr std::string_view Store = "#Store#";
inline constexpr std::string_view Onboarding = "#Onboarding#";
} // namespace LogChannel

/// Each level takes a finished message, or a format and its values:
/// `Logger().Info("{} Loaded area {}", LogChannel::Board, id)`. Safe from any thread.
class ILogger {
public:
    virtual ~ILogger() = default;

    // An override hides the templates of the same name in its own class, so formatted calls go
    // through an ILogger reference.
    virtual void Debug(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Error(const std::exception& e) = 0;
    virtual void Error(std::string_view message, const std::exception& e) = 0;

    // At least one value is required, so a lone message goes to the plain overload and braces in
    // it are not read as placeholders.
    template <class First, class... Rest>
    void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        // The temporary string lives until this call returns, so an implementation that keeps the
        // text has to copy it.
        Debug(fmt::format(format, first, rest...));
    }

    template <class First, class... Rest>
    void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }

    template <class First, class... Rest>
    void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }

    // The constraint leaves `Error("text", e)` to the virtual overload. Without it a
    // std::runtime_error would match First exactly and win over the conversion to std::exception.
    template <class First, class... Rest>
        requires(!std::is_base_of_v<std::exception, First>)
    void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }
};

/// Holds the app's one logger, which writes every level with time stamps.
struct VTLogger {
    static std::shared_ptr<ILogger> Instance;
};

inline ILogger& Logger() {
    return *VTLogger::Instance;
}

} // namespace kelmora
