#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/ui/ui_element.hpp"

namespace kelmora {

/// A control is selected from a press on it until the next press elsewhere.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
BOOST_DESCRIBE_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

/// The base of controls. One that is not interactable looks dimmed, and stops taps without acting on them. One that is
/// not enabled looks as usual, and is not there for the pointer.
class Selectable : public UiElement, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    /// Its own flag.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Whether its own flag and every `CanvasGroup` above it allow it.
    bool IsInteractable() const;

    SelectionState State() const { return _state; }
    /// Works the state out anew, after a group above it has changed.
    void RefreshState();

    bool IsSelected() const { return _isSelected; }
    void Select();
    static void ClearSelection();
    /// Clears the selection unless the selected control holds that node.
    static void ClearSelectionOutside(const Ref<Node>& node);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return IsInteractable(); }
    void Describe(UiTraits& traits) override;

protected:
    /// The state has changed. Whoever overrides this or the callbacks below calls the base.
    virtual void OnStateChanged(SelectionState /*state*/) {}
    virtual void OnSelectedChanged(bool /*isSelected*/) {}

    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    void OnAncestorsChanged() override { RefreshState(); }

    /// Pressed, with the pointer still on it.
    bool IsHeldDown() const { return _state == SelectionState::Pressed && _isPointerInside; }

private:
    SelectionState WorkOutState() const;
    void SetSelected(bool isSelected);

    bool _isInteractable = true;
    bool _dims = true;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _isSelected = false;
    SelectionState _state = SelectionState::Normal;
    KELMORA_COMPONENT(Selectable, Named("Interactable", _isInteractable), Named("Dims", _dims))
};

} // namespace kelmora
