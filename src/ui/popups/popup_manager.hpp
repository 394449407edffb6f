#pragma once

#include "engine/render/preload.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

/// Shows popups over the current view, at most one of each type. No operation waits for an animation.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    /// Gives an active popup a new context, without showing it again.
    virtual void UpdateContext(std::shared_ptr<IPopupContext> context) = 0;
    /// Above the other popups, or beneath them all. Raises `Events::HideUI`; only warns when the type is active.
    virtual void Show(std::shared_ptr<IPopupContext> context, bool showOnTop) = 0;
    /// For a popup that is about to be shown: readies its art on a worker and uploads it over the coming frames, and
    /// before its first showing builds the popup, which that showing only plants, so that its first showing takes one
    /// frame like any other. The art, and the popup built, are held until the popup shows.
    virtual void Prepare(PopupType /*type*/) {}
    /// The same, with what the opener readied for the coming showing beside it, held by the same rule: the part of the
    /// popup's art that only this showing draws, such as the card that it is to show. It takes the place of what the
    /// showing before was given, which the popup then keeps out of what it readies again of its own.
    virtual void Prepare(PopupType type, Task<Readied> /*along*/) { Prepare(type); }
    /// Raises `Events::ShowUI` when this was the last popup.
    virtual void Hide(PopupType type, std::shared_ptr<IPopupResult> result) = 0;
    /// Closes each without a result, and raises no `Events::ShowUI`.
    virtual void HideAll() = 0;
    /// Throws for a type without a template.
    virtual bool IsPopupActive(PopupType type) const = 0;
    virtual bool IsAnyPopupActive() const = 0;
    /// In the order in which they were shown.
    virtual std::vector<PopupType> ActivePopups() const = 0;
};

} // namespace kelmora
