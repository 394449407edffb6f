/*
 * Starts the location board's scene by initializing its service, which must already be registered.
 * On a cold start it also has the service load the view, as no other view led here.
 */
#include "board/location/board_location_module_installer.hpp"
#include "board/location/board_location_service.hpp"
#include "frame/startup/scene_bootstrapper.hpp"

namespace kelmora {

class BoardLocationSceneBootstrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override { Services::Get<IBoardLocationService>()->LoadView(); }

    Task<TaskResult<>> InitializeScene() override {
        BoardLocationModuleInstaller::Initialise();
        co_return TaskResult<>{.IsSuccessful = true};
    }

    KELMORA_COMPONENT(BoardLocationSceneBootstrapper)
};

} // namespace kelmora
