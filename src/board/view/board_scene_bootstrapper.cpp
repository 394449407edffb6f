/*
 * Starts the board scene. It sets up the board module and its scene scope, ends the startup
 * profile and reports success; a cold start also loads the board view.
 */
#include "board/service/board_module_installer.hpp"
#include "board/service/current_board.hpp"
#include "frame/core/constants.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/startup/scene_bootstrapper.hpp"

namespace kelmora {

class BoardSceneBootstrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override { CurrentBoard()->LoadBoardView(true, true); }

    Task<TaskResult<>> InitializeScene() override {
        BoardModuleInstaller::Initialise();
        BoardModuleInstaller::InstallSceneScope();
        BoardModuleInstaller::InitialiseSceneScope();
        Services::Get<INewProfilerService>()->EndProfile(Constants::Benchmarking::StartupProfileTagName);
        // Nothing is awaited above, so success is reported unless a call throws.
        co_return TaskResult<>{.IsSuccessful = true};
    }

    KELMORA_COMPONENT(BoardSceneBootstrapper)
};

} // namespace kelmora
