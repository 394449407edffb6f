/*
 * Takes a popup through showing and hiding. HideAction tells the context of the closing, then
 * HideSilently waits for the way out, deactivates the popup and drops the context. The popup may
 * be shown again during either step, so both compare the showing's number with the one they noted,
 * and an outdated hide leaves the new showing alone.
 */
#include "ui/popups/popup.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/logging/logger.hpp"
#include "ui/animation/animated_transform_behaviour.hpp"

namespace kelmora {

namespace {

constexpr double CLOSE_BUTTON_DELAY = 0.5;

} // namespace

void PopupBase::Show(bool showOnTop) {
    ++_showing;
    // Lets this showing be hidden even if the hide of the last one is still waiting.
    _isHiding = false;
    showOnTop ? GetNode().SetAsLastSibling() : GetNode().SetAsFirstSibling();
    SetActive(true);
    OnShow();
    if (_openBehaviour) {
        _openBehaviour->Play();
    }
    // A call left from an earlier show would wire the buttons too early, and a second time.
    _closeButtonDelay.Cancel();
    _closeButtonDelay = CallAfter(CLOSE_BUTTON_DELAY, [this] { WireCloseButtons(); });
}

Task<> PopupBase::HideAction(std::shared_ptr<IPopupResult> result) {
    // A handler of the closing may ask for this very hide again.
    if (std::exchange(_isHiding, true)) {
        co_return;
    }
    // Held here because HideSilently drops the context before it passes on a failure, and the log
    // still names its type.
    const std::shared_ptr<IPopupContext> context = Context();
    const int showing = _showing;
    ClearCloseButtonListeners();
    try {
        RaiseClosed(result);
    } catch (const std::exception& error) {
        LogFailedHide(context, error);
    }
    if (showing != _showing) {
        co_return;
    }
    StopFollowingContext();
    // The popup is reused, so controls that the context had switched off would stay off at the
    // next showing.
    OnInteractableChanged(true);
    try {
        co_await HideSilently();
    } catch (const std::exception& error) {
        LogFailedHide(context, error);
    }
}

Task<> PopupBase::HideSilently() {
    const int showing = _showing;
    std::exception_ptr failure;
    try {
        // An empty task stands for a way out that needs no waiting.
        if (const Task<> leaving = OnHide()) {
            co_await leaving;
        }
    } catch (...) {
        // Kept until the popup is deactivated and its context dropped, so that a failed way out
        // doesn't leave it on screen.
        failure = std::current_exception();
    }
    if (showing == _showing) {
        // Needed here as well, since a derived class can call this without going through
        // HideAction.
        ClearCloseButtonListeners();
        SetActive(false);
        DropContext();
        _isHiding = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void PopupBase::ClearCloseButtonListeners() {
    _closeButtonDelay.Cancel();
    for (const Ref<Button>& button : CloseButtons) {
        if (button) {
            button->Clicked.Clear();
        }
    }
}

void PopupBase::OnInteractableChanged(bool interactable) {
    _group->SetInteractable(interactable);
}

void PopupBase::OnLoaded() {
    _group = GetNode().Get<CanvasGroup>();
    if (!_group) {
        throw std::invalid_argument("a popup needs a CanvasGroup on its own node");
    }
    if (!_openBehaviour) {
        _openBehaviour = GetNode().Get<AnimatedTransformBehaviour>();
    }
}

void PopupBase::WireCloseButtons() {
    for (const Ref<Button>& button : CloseButtons) {
        if (button) {
            button->Clicked.Add(this, &PopupBase::OnCloseButtonClicked);
        }
    }
}

void PopupBase::LogFailedHide(const std::shared_ptr<IPopupContext>& context, const std::exception& error) const {
    Logger().Error(fmt::format("Popup.Hide failed for type '{}'.", context ? EnumName(context->Type()) : "?"), error);
}

} // namespace kelmora
