#pragma once

#include "engine/core/checked_ptr.hpp"
#include "engine/scene/component.hpp"
#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

class AnimatedTransformBehaviour;
class Button;
class CanvasGroup;

class IPopup {
public:
    virtual ~IPopup() = default;

    virtual PopupType Type() const = 0;
    virtual void Show(bool showOnTop) = 0;
    /// Completes once the popup has left the screen. It never fails: an error on the way is logged.
    virtual Task<> HideAction(std::shared_ptr<IPopupResult> result) = 0;
};

/// What the popup manager sees of a popup. Derive from `Popup<TContext>`.
class PopupBase : public Component, public IPopup {
public:
    PopupType Type() const final { return _type; }
    void Show(bool showOnTop) final;
    Task<> HideAction(std::shared_ptr<IPopupResult> result) final;
    /// Throws for a context of another class.
    virtual void SetContext(std::shared_ptr<IPopupContext> context) = 0;

protected:
    static ServiceRef<IPopupManager> Manager() { return Services::Get<IPopupManager>(); }

    /// Runs after activation: wire the buttons, start the animations.
    virtual void OnShow() = 0;
    /// The way out and the clean-up; the popup is deactivated after it. It may be shown again meanwhile, so take
    /// `Showing()` before a wait, and leave the popup alone afterwards if that has changed. An empty task counts as a
    /// way out that is over at once.
    virtual Task<> OnHide() = 0;
    /// The close buttons start to work half a second after each show.
    virtual void OnCloseButtonClicked() = 0;

    /// Differs from one show to the next.
    int Showing() const { return _showing; }
    /// The group on the popup's own node, which holds the opacity and the controls of all of it.
    const Ref<CanvasGroup>& Group() const { return _group; }

    /// Hides without telling the context.
    Task<> HideSilently();
    void ClearCloseButtonListeners();
    void OnInteractableChanged(bool interactable);

    void OnLoaded() override;

    std::vector<Ref<Button>> CloseButtons;

private:
    /// The steps that need the context's own class.
    virtual std::shared_ptr<IPopupContext> Context() const = 0;
    virtual void RaiseClosed(const std::shared_ptr<IPopupResult>& result) = 0;
    virtual void StopFollowingContext() = 0;
    virtual void DropContext() = 0;

    void WireCloseButtons();
    void LogFailedHide(const std::shared_ptr<IPopupContext>& context, const std::exception& error) const;

    PopupType _type = PopupType::GeneralInfo;
    Ref<CanvasGroup> _group;
    /// Played on every show. Unless the template names one, that on the popup's own node, if any.
    Ref<AnimatedTransformBehaviour> _openBehaviour;
    TimedCall _closeButtonDelay;
    int _showing = 0;
    bool _isHiding = false;
    KELMORA_COMPONENT(PopupBase, _type, CloseButtons, Optional(_openBehaviour))
};

/// A panel over the current view. There is one of each type, made at its first show (built at its readying, if it was
/// prepared) and reused, so `OnContextSet` must reset whatever an earlier showing changed. Its template lies in
/// `popups/`, and states `_type`.
template <class TContext, class TResult = typename TContext::Result>
class Popup : public PopupBase {
public:
    void SetContext(std::shared_ptr<IPopupContext> context) final {
        const auto typed = std::dynamic_pointer_cast<TContext>(context);
        if (!typed) {
            throw std::invalid_argument(fmt::format("The popup {} needs a {}.", Type(), TypeName<TContext>()));
        }
        StopFollowingContext();
        Ctx = typed;
        OnContextSet(typed);
        typed->OnInteractableChanged.Add(this, &Popup::OnInteractableChanged);
    }

    /// For trying a popup out; they pass the manager by.
    void TestShowPopup(std::shared_ptr<TContext> context) {
        SetContext(std::move(context));
        Show(true);
    }

    void TestHidePopup(std::shared_ptr<TContext> context) {
        SetContext(std::move(context));
        HideAction(nullptr);
    }

protected:
    /// Runs before each show, while the popup is as a rule inactive, and for each update of its context.
    virtual void OnContextSet(std::shared_ptr<TContext> context) = 0;

    /// Asks the manager to hide this popup with that result.
    void Close(std::shared_ptr<TResult> result = std::make_shared<TResult>()) {
        Manager()->Hide(Type(), std::move(result));
    }

    /// Null before the first show and after a hide.
    CheckedPtr<TContext> Ctx;

private:
    std::shared_ptr<IPopupContext> Context() const final { return Ctx; }
    void RaiseClosed(const std::shared_ptr<IPopupResult>& result) final {
        Ctx->OnClosed.Raise(std::dynamic_pointer_cast<TResult>(result));
    }

    void StopFollowingContext() final {
        if (Ctx) {
            Ctx->OnInteractableChanged.RemoveAll(this);
        }
    }

    void DropContext() final {
        if (const auto context = std::exchange(Ctx, nullptr)) {
            context->OnClosed.Clear();
        }
    }
};

} // namespace kelmora
