#pragma once

#include "app/backend_link.hpp"
#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "platform/home_folder.hpp"

namespace kelmora {

/// One run of the game: its home folder, the engine, the device's services and the backend. Whoever owns it runs the
/// frames, and draws them if it likes.
class Application {
public:
    /// Throws `BadSetting` for a home folder, a scene or a variable that can't be used.
    Application(const Options& options, RunMode mode);

    /// Call it once the screen has its size.
    void OpenFirstScene();

    /// Tells the game that it ends, and runs frames for a moment while its saves and requests are under way.
    void Quit();

private:
    void ProvideServices(RunMode mode);

    Options _options;
    HomeFolder _home;
    std::optional<BackendLink> _backend;
    /// Last, so that the game has ended before what it uses goes.
    Engine _engine;
};

} // namespace kelmora
