/*
 * Gives each kind of scene its own follow-up to a cold start: a view to load together with its
 * context, or nothing. The base class calls ColdStartBootstrap only in a scene that had to start
 * the app. InitializeScene, in contrast, runs at each bootstrap, however the scene was reached.
 */
#include "frame/startup/scene_bootstrapper.hpp"
#include "ui/splash/splash_context.hpp"
#include "world/world_map/world_map_module_installer.hpp"
#include "world/world_map/world_map_view_context.hpp"

namespace kelmora {

class MainSceneBootstrapper final : public SceneBootstrapper {
    // Applies when the run begins in this scene; the splash scene itself passes 1 instead.
    static constexpr float LOADING_TIME = 10;

    void ColdStartBootstrap() override {
        Views()->LoadView(ViewType::Splash, std::make_shared<SplashContext>(LOADING_TIME));
    }

    KELMORA_COMPONENT(MainSceneBootstrapper)
};

class SplashSceneBootstrapper final : public SceneBootstrapper {
    static constexpr float LOADING_TIME = 1;

    void ColdStartBootstrap() override {
        Views()->LoadView(ViewType::Splash, std::make_shared<SplashContext>(LOADING_TIME));
    }

    KELMORA_COMPONENT(SplashSceneBootstrapper)
};

class WorldMapSceneBootrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override {
        Views()->LoadView(ViewType::WorldMap, std::make_shared<WorldMapViewContext>());
    }

    Task<TaskResult<>> InitializeScene() override {
        // Runs before the base result is returned, so the module is initialised by the time
        // Bootstrap shows the view. An exception from it stops Bootstrap there.
        WorldMapModuleInstaller::Initialise();
        return SceneBootstrapper::InitializeScene();
    }

    KELMORA_COMPONENT(WorldMapSceneBootrapper)
};

/// For a scene that has no view, and only needs the services to be there.
class TestSceneBootstrapper : public SceneBootstrapper {
    // LoadView is not called, so no view is chosen and Bootstrap does not follow from here.
    void ColdStartBootstrap() override {}

    KELMORA_COMPONENT(TestSceneBootstrapper)
};

class GeoMapDebugSceneBootstrapper final : public TestSceneBootstrapper {
    KELMORA_COMPONENT(GeoMapDebugSceneBootstrapper)
};

} // namespace kelmora
