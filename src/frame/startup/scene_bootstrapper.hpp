#pragma once

#include "frame/core/task_result.hpp"
#include "frame/services/bootstrapper.hpp"
#include "frame/services/services.hpp"
#include "frame/views/view_manager.hpp"

namespace kelmora {

/// Where a scene's life begins. In the first scene of a run it starts the whole app; in every scene it passes the
/// engine's frame, focus and quit notices on to the services.
class SceneBootstrapper : public Bootstrapper {
public:
    Task<> Bootstrap() final;

protected:
    static ServiceRef<IViewManager> Views() { return Services::Get<IViewManager>(); }

    /// What follows the start-up when this scene was the first: as a rule, asking for its view.
    virtual void ColdStartBootstrap() = 0;
    /// Runs each time the view manager has chosen a view of this scene, before that is shown.
    virtual Task<TaskResult<>> InitializeScene();

private:
    void OnCreate() final;
    void Update() final;
    void OnDisable() final;
    void OnApplicationQuit() final;
    void OnApplicationFocus(bool hasFocus) final;

    Task<> ColdStart();

    KELMORA_COMPONENT(SceneBootstrapper)
};

} // namespace kelmora
