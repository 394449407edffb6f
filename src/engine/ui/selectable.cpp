/*
 * Turns pointer events, the control's own flag and the groups above it into one state, and keeps
 * at most one control selected through a shared reference. Events and setters change a flag first
 * and then call RefreshState, which works the state out from all the flags and reports it only
 * when it differs.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kelmora {
namespace {

constexpr float DIMMED_GREYSCALE = 0.85f;

struct Selection final : Object {
    Ref<Selectable> Control;
};

Ref<Selectable>& SelectedControl() {
    return Engine::System<Selection>().Control;
}

} // namespace

void Selectable::SetInteractable(bool interactable) {
    if (!Assign(_isInteractable, interactable)) {
        return;
    }
    // The flag is already off when the selection is cleared, so the state goes straight to
    // Disabled and not through another one.
    if (!interactable && _isSelected) {
        ClearSelection();
    }
    RefreshState();
}

// Climbs from its own node to the root. Groups that are not enabled do not count, and when its own
// flag is off the climb is skipped.
bool Selectable::IsInteractable() const {
    for (const Node* node = &GetNode(); node && _isInteractable; node = node->ParentOrNull()) {
        const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return _isInteractable;
}

void Selectable::RefreshState() {
    if (IsActiveAndEnabled() && Assign(_state, WorkOutState())) {
        OnStateChanged(_state);
    }
}

// The order of the checks is the precedence. A pressed control stays Pressed when the pointer
// slides off it, until the release.
SelectionState Selectable::WorkOutState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_isPointerDown) {
        return SelectionState::Pressed;
    }
    if (_isSelected) {
        return SelectionState::Selected;
    }
    return _isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (!_isSelected) {
        ClearSelection();
        SelectedControl() = this;
        SetSelected(true);
    }
}

void Selectable::ClearSelection() {
    // The reference is emptied before the callbacks run, so one that clears the selection again
    // finds nothing to do.
    if (const Ref<Selectable> control = std::exchange(SelectedControl(), {})) {
        control->SetSelected(false);
    }
}

void Selectable::ClearSelectionOutside(const Ref<Node>& node) {
    const Ref<Selectable> control = SelectedControl();
    if (control && !(node && node->IsWithin(control->GetNode()))) {
        ClearSelection();
    }
}

void Selectable::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    RefreshState();
    OnSelectedChanged(isSelected);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Set before Select, so that the state becomes Pressed at once, without a moment of Selected.
    _isPointerDown = true;
    if (IsInteractable()) {
        Select();
    }
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isPointerInside = false;
    RefreshState();
}

// Only its own flag dims it: a group switches a whole popup off for the length of an animation.
void Selectable::Describe(UiTraits& traits) {
    if (_dims && !_isInteractable) {
        traits.Look.Greyscale = std::max(traits.Look.Greyscale, DIMMED_GREYSCALE);
    }
}

void Selectable::OnDisable() {
    _isPointerDown = false;
    _isPointerInside = false;
    if (_isSelected) {
        ClearSelection();
    }
    // RefreshState does nothing for a control that is not active and enabled, so the state is
    // reset here. Disabled stays until OnEnable works it out anew.
    if (_state != SelectionState::Disabled && Assign(_state, SelectionState::Normal)) {
        OnStateChanged(_state);
    }
}

} // namespace kelmora
