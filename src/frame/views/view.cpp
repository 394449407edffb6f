/*
 * Switches a view's node on and off, and listens to its context for interactability requests only
 * while the view is shown. The context must be set before Show. The _isShown flag keeps calls
 * paired, so that the handler is not added twice.
 */
#include "frame/views/view.hpp"

#include "engine/ui/canvas_group.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

void ViewBase::Show() {
    if (_isShown) {
        Logger().Error("Trying to show View {} when it is already shown.", GetNode().Name());
        return;
    }
    Require(Context()).RequestInteractableChanged.Add(this, &ViewBase::OnInteractableChangeRequest);
    SetActive(true);
    OnShow();
    // Set last, so a Hide called from inside OnShow still counts as hiding a hidden view and only
    // logs an error.
    _isShown = true;
}

void ViewBase::Hide() {
    if (!_isShown) {
        Logger().Error("Trying to hide View {} when it is already hidden.", GetNode().Name());
        return;
    }
    // Held locally so that the context outlives OnHide and the same one raises OnViewHidden.
    const std::shared_ptr<ViewContext> context = Context();
    Require(context).RequestInteractableChanged.Remove(this, &ViewBase::OnInteractableChangeRequest);
    SetActive(false);
    OnHide();
    context->OnViewHidden.Raise();
    _isShown = false;
}

void ViewBase::OnCreate() {
    if (!_group) {
        _group = GetNode().Get<CanvasGroup>();
    }
}

void ViewBase::OnInteractableChangeRequest(bool value) {
    if (!_group) {
        // OnCreate only picks up a group that exists; one is added here when the first request
        // needs it.
        _group = GetNode().GetOrAdd<CanvasGroup>();
    }
    _group->SetInteractable(value);
}

} // namespace kelmora
