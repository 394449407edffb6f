#pragma once

#include "engine/math/math.hpp"
#include "platform/app_info.hpp"

#include <filesystem>
#include <functional>
#include <span>

namespace kelmora {

/// An option or a variable that can't be used. The message names it.
class BadSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// Empty for the default home folder.
    std::filesystem::path Home;
    /// Empty for the local backend.
    std::string SiteRoot;
    DevicePlatform Device = DevicePlatform::Android;
    std::string FirstScene = "Main";
    std::optional<Vec2i> Size;

    /// Only a driven game takes these.
    std::optional<uint64_t> Seed;
    std::optional<int64_t> NowUnixSeconds;
};

enum class RunMode {
    Window,
    /// Without a display, on a clock that moves only with the frames.
    Driven,
};

/// The whole of a program's `main`: reads the options, answers --help, and calls `run`. Any error becomes one line on
/// standard error. Gives the exit status: 2 for a `BadSetting`, 1 for another error.
int RunProgram(RunMode mode, std::span<char*> arguments, const std::function<void(const Options&)>& run);

} // namespace kelmora
