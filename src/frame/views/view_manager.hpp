#pragma once

#include "engine/tasks/task.hpp"
#include "frame/views/view_context.hpp"

namespace kelmora {

struct ViewRegistry;

/// Shows one full-screen view at a time, loading and unloading the scenes that hold them.
class IViewManager {
public:
    virtual ~IViewManager() = default;

    /// The view of the last load into another scene: a load within the current scene leaves these two as they are.
    virtual ViewType CurrentView() const = 0;
    virtual std::shared_ptr<IViewContext> CurrentViewContext() const = 0;

    /// Takes the active scene over, deactivating its views.
    virtual void Initialise(std::shared_ptr<ViewRegistry> viewRegistry) = 0;
    /// Shows the chosen view; the last step of a scene's bootstrap.
    virtual void ShowView() = 0;

    /// Does nothing for the current view or during another load. `onViewLoaded` runs once another scene has loaded,
    /// before the old one goes and the view is shown; the task completes after all that.
    virtual Task<> LoadView(ViewType viewType, std::shared_ptr<IViewContext> viewContext,
                            std::function<void()> onViewLoaded = {}, std::function<void()> onViewFailedToLoad = {}) = 0;
    /// Shows or hides the chosen view.
    virtual void Toggle(bool value) = 0;
};

} // namespace kelmora
