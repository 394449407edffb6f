#pragma once

#include "engine/core/signal.hpp"
#include "ui/popups/popup_type.hpp"

namespace kelmora {

class IPopupResult {
public:
    virtual ~IPopupResult() = default;
};

/// The result of a popup that only closes.
struct EmptyPopupResult final : IPopupResult {};

class IPopupContext {
public:
    virtual ~IPopupContext() = default;

    virtual PopupType Type() const = 0;
};

/// What a caller hands to the popup manager, and through which it learns the outcome. A handler that needs its own
/// context captures it weakly, or the two keep each other alive.
template <class TResult>
class PopupContext : public IPopupContext {
public:
    using Result = TResult;

    /// Raised once, as the popup starts to hide. The result is null when it was closed without one.
    Signal<std::shared_ptr<TResult>> OnClosed;
    /// Raise it to switch the shown popup's controls on or off.
    Signal<bool> OnInteractableChanged;
};

} // namespace kelmora
