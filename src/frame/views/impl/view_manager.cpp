/*
 * Moves the game from one full-screen view to another, changing scenes where the registry places
 * the new view elsewhere. LoadView finds the scene, hides the old view, chooses the new one and
 * gives it its context, then runs the scene's bootstrapper. That bootstrapper calls back into
 * ShowView, which makes the view visible. The _isLoading flag turns away requests that come while
 * a load is under way.
 */
#include "frame/views/impl/view_manager.hpp"

#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/services/bootstrapper.hpp"

#include <set>

namespace kelmora {

void ViewManager::Initialise(std::shared_ptr<ViewRegistry> viewRegistry) {
    if (!viewRegistry) {
        throw std::invalid_argument("View registry not found.");
    }
    _currentScene = Scenes::Active().Reference();

    std::set<SceneReference> listed;
    for (const SceneReferenceToViewType& row : viewRegistry->SceneToViewType) {
        // SceneOf stops at the first row that matches, so a scene split over two rows is refused
        // here rather than left to the order of the rows.
        if (!listed.insert(row.Scene).second) {
            throw std::invalid_argument(fmt::format("The view registry lists the scene {} twice.", row.Scene.Name));
        }
    }
    // An empty registry leaves the table as it was.
    if (!listed.empty()) {
        _sceneToViewTypeDictionary = viewRegistry->SceneToViewType;
    }
    TakeOver(Scenes::Active());
}

void ViewManager::ShowView() {
    // Choose must have run before this, since it sets both the template and the context that Show
    // requires.
    _currentViewTemplate->Show();
    _isLoading = false;
    Events::ViewShown.Raise();
}

Task<> ViewManager::LoadView(ViewType viewType, std::shared_ptr<IViewContext> viewContext,
                             std::function<void()> onViewLoaded, std::function<void()> onViewFailedToLoad) {
    Logger().Info("Loading view: {}", viewType);
    // A request dropped here calls neither callback, and its task completes normally.
    if (viewType == _currentView || _isLoading) {
        co_return;
    }
    _isLoading = true;
    _loadViewStartTime = Time::Real();

    // Looked up before anything is hidden, so a view without a usable scene throws while the old
    // one is still showing.
    const SceneReference target = SceneOf(viewType, onViewFailedToLoad);
    // The screen keeps its last picture until the next view is shown: else the one taken down, or its scene without
    // it, would be seen meanwhile.
    const PictureHold heldPicture;
    if (_currentViewTemplate) {
        // Has to come before Choose, which points _currentViewTemplate at the new view.
        _currentViewTemplate->Hide();
    }
    if (target == _currentScene) {
        Choose(viewType, std::move(viewContext));
    } else {
        // Both are stored before the scene change, because ChangeScene reads them once the scene
        // is loaded.
        _currentView = viewType;
        _currentViewContext = std::move(viewContext);
        co_await ChangeScene(target, std::move(onViewLoaded));
    }
    co_await BootstrapScene();
}

void ViewManager::Toggle(bool value) {
    // Only switches visibility: ViewShown is not raised and _isLoading stays as it is.
    value ? _currentViewTemplate->Show() : _currentViewTemplate->Hide();
}

SceneReference ViewManager::SceneOf(ViewType viewType, const std::function<void()>& onViewFailedToLoad) {
    const auto row = std::ranges::find_if(_sceneToViewTypeDictionary, [&](const SceneReferenceToViewType& candidate) {
        return std::ranges::count(candidate.Views, viewType) > 0;
    });
    // Kept apart from the safety check so that the exception can tell an unlisted view from an
    // unsafe scene.
    const bool isListed = row != _sceneToViewTypeDictionary.end();
    if (isListed && !row->Scene.IsUnsafe()) {
        return row->Scene;
    }
    // Released before the callback, so that onViewFailedToLoad can request another view without
    // being turned away. The exception follows in either case.
    _isLoading = false;
    if (onViewFailedToLoad) {
        onViewFailedToLoad();
    }
    throw std::runtime_error(isListed ? "Unsafe scene reference, can't load."
                                      : fmt::format("Scene reference to {} not found.", viewType));
}

Task<> ViewManager::ChangeScene(SceneReference target, std::function<void()> onViewLoaded) {
    const SceneReference oldScene = std::exchange(_currentScene, target);
    // A scene that is loaded already is used as it is.
    Ref<Scene> scene = Scenes::Get(target);
    if (!scene) {
        scene = co_await Scenes::LoadAsync(target);
    }
    // Must precede Choose, which searches the views that this call collects.
    TakeOver(*scene);
    Choose(_currentView, _currentViewContext);
    _isLoading = false;

    // Covers the time from the request to the choice of the view, including the scene load but not
    // the bootstrapping that follows.
    const auto loadTime = static_cast<float>(Time::Real() - _loadViewStartTime);
    Services::Get<INewProfilerService>()->SetView(EnumName(_currentView), loadTime);
    if (onViewLoaded) {
        onViewLoaded();
    }
    // The old scene goes last, once the new one is active. The unload is awaited, so that
    // BootstrapScene does not find the old scene's bootstrapper as a second one.
    if (Scenes::Get(oldScene)) {
        co_await Scenes::Unload(oldScene);
    }
}

void ViewManager::TakeOver(Scene& scene) {
    Scenes::SetActive(scene);
    _availableViews.clear();
    // Inactive views are included, as a hidden view's node is inactive and would be missed
    // otherwise. Each one is switched off, so none is seen before its Show.
    for (const Ref<ViewBase>& view : scene.FindAll<ViewBase>(Inactive::Include)) {
        view->SetActive(false);
        if (!_availableViews.emplace(view->Type(), view).second) {
            throw std::invalid_argument(fmt::format("The scene {} has two {} views.", scene.Name(), view->Type()));
        }
    }
}

void ViewManager::Choose(ViewType viewType, std::shared_ptr<IViewContext> context) {
    // The registry and the scene are maintained apart, so a listed view may be absent from its
    // scene.
    const auto found = _availableViews.find(viewType);
    if (found == _availableViews.end()) {
        throw std::runtime_error(fmt::format("{} found in registry, but not in {}.", viewType, _currentScene.Name));
    }
    _currentViewTemplate = found->second;
    _currentViewTemplate->SetContext(std::move(context));
}

Task<> ViewManager::BootstrapScene() {
    // Exactly one is required: without it nothing would call ShowView, and with several the choice
    // would be arbitrary.
    const auto bootstrappers = Scenes::FindAll<Bootstrapper>();
    if (bootstrappers.empty()) {
        throw std::runtime_error("No SceneBootstrapper found.");
    }
    if (bootstrappers.size() > 1) {
        throw std::runtime_error("More than one SceneBootstrapper found.");
    }
    co_await bootstrappers.front()->Bootstrap();
}

} // namespace kelmora
