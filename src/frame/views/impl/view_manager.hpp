/*
 * Declares the component that holds the table of scenes, the views of the active scene and the
 * state of a running load. A load passes through SceneOf, then Choose or ChangeScene, and then
 * BootstrapScene.
 */
#pragma once

#include "frame/views/view.hpp"
#include "frame/views/view_registry.hpp"

#include <map>

namespace kelmora {

class ViewManager final : public Component, public IViewManager {
public:
    ViewType CurrentView() const override { return _currentView; }
    std::shared_ptr<IViewContext> CurrentViewContext() const override { return _currentViewContext; }

    void Initialise(std::shared_ptr<ViewRegistry> viewRegistry) override;
    void ShowView() override;
    Task<> LoadView(ViewType viewType, std::shared_ptr<IViewContext> viewContext, std::function<void()> onViewLoaded,
                    std::function<void()> onViewFailedToLoad) override;
    void Toggle(bool value) override;

private:
    SceneReference SceneOf(ViewType viewType, const std::function<void()>& onViewFailedToLoad);
    Task<> ChangeScene(SceneReference target, std::function<void()> onViewLoaded);
    void TakeOver(Scene& scene);
    void Choose(ViewType viewType, std::shared_ptr<IViewContext> context);
    static Task<> BootstrapScene();

    std::vector<SceneReferenceToViewType> _sceneToViewTypeDictionary;
    // Holds the views of one scene at a time, one per type; TakeOver clears and refills it.
    std::map<ViewType, Ref<ViewBase>> _availableViews;
    // Already names the target while ChangeScene is still loading it.
    SceneReference _currentScene;
    // Empty until the first Choose. LoadView checks for that before hiding, while ShowView and
    // Toggle rely on a view having been chosen.
    Ref<ViewBase> _currentViewTemplate;
    bool _isLoading = false;
    // Real time, so the measured load time does not depend on the game's time scale.
    double _loadViewStartTime = 0;
    ViewType _currentView = ViewType::Default;
    std::shared_ptr<IViewContext> _currentViewContext;
    KELMORA_COMPONENT(ViewManager)
};

} // namespace kelmora
