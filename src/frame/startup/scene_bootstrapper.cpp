/*
 * Links a scene to the service registry and the view manager. When the scene is created and no
 * global service is registered yet, it starts the whole app; later engine notices are handed on to
 * the services. The view manager calls Bootstrap after choosing a view: the scene is initialised,
 * the services are told, the view is shown, and ShowUI is raised last.
 */
#include "frame/startup/scene_bootstrapper.hpp"

#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/startup/project_bootstrapper.hpp"

namespace kelmora {

Task<> SceneBootstrapper::Bootstrap() {
    const TaskResult<> result = co_await InitializeScene();
    // A failed result throws here, before the services hear of the scene and before its view is
    // shown.
    if (!result.IsSuccessful) {
        throw std::runtime_error(
            fmt::format("Failed to Initialise {}: {}", FullTypeName(typeid(*this)), result.Message));
    }
    Services::OnSceneBootstrapped();
    Views()->ShowView();
    Events::ShowUI.Raise();
}

Task<TaskResult<>> SceneBootstrapper::InitializeScene() {
    co_return TaskResult<>{.IsSuccessful = true};
}

void SceneBootstrapper::OnCreate() {
    if (Services::GlobalServiceCount() == 0) {
        ColdStart();
    }
}

Task<> SceneBootstrapper::ColdStart() {
    // ColdStartBootstrap has to wait for this, as its overrides fetch the view manager from the
    // services.
    co_await ProjectBootstrapper::BootstrapAsync();
    ColdStartBootstrap();
}

void SceneBootstrapper::Update() {
    Services::OnUpdate();
}

void SceneBootstrapper::OnDisable() {
    // The notice goes out before the local scope is cleared.
    Services::OnSceneUnloaded();
    Services::ClearLocalScope();
}

// The registry empties itself once the scenes have gone, so that components and last requests still find their
// services.
void SceneBootstrapper::OnApplicationQuit() {
    Services::OnApplicationQuit();
    Logger().Info("OnApplicationQuit called. Clearing all services");
}

void SceneBootstrapper::OnApplicationFocus(bool hasFocus) {
    Services::OnApplicationFocus(hasFocus);
    Logger().Info("OnApplicationFocus called: {}", BoolText(hasFocus));
}

} // namespace kelmora
