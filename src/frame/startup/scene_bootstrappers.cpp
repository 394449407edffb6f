#include "frame/startup/scene_bootstrapper.hpp"
#include "ui/splash/splash_context.hpp"

namespace kelmora {

class MainSceneBootstrapper final : public SceneBootstrapper {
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

/// For a scene that has no view, and only needs the services to be there.
class TestSceneBootstrapper : public SceneBootstrapper {
    void ColdStartBootstrap() override {}

    KELMORA_COMPONENT(TestSceneBootstrapper)
};

class GeoMapDebugSceneBootstrapper final : public TestSceneBootstrapper {
    KELMORA_COMPONENT(GeoMapDebugSceneBootstrapper)
};

} // namespace kelmora
