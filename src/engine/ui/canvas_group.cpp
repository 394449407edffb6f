/*
 * Folds a group's opacity and tap blocking into the traits being gathered, and has the controls
 * under its node refresh their state when its interactable switch changes.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/ui/selectable.hpp"

namespace kelmora {

void CanvasGroup::SetInteractable(bool interactable) {
    if (Assign(_isInteractable, interactable)) {
        RefreshControls();
    }
}

void CanvasGroup::Describe(UiTraits& traits) {
    traits.Look.Alpha *= _alpha;
    traits.Look.BlocksRaycasts = traits.Look.BlocksRaycasts && _blocksRaycasts;
}

void CanvasGroup::OnEnable() {
    // An interactable group holds nothing back, so its coming or going changes no control.
    if (!_isInteractable) {
        RefreshControls();
    }
}

void CanvasGroup::OnDisable() {
    if (!_isInteractable) {
        RefreshControls();
    }
}

void CanvasGroup::RefreshControls() const {
    for (const Ref<Selectable>& control : GetNode().GetAllInChildren<Selectable>()) {
        control->RefreshState();
    }
}

} // namespace kelmora
