#pragma once

#include "engine/core/checked_ptr.hpp"
#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "frame/services/services.hpp"
#include "frame/views/view_manager.hpp"

namespace kelmora {

class CanvasGroup;

class IView {
public:
    virtual ~IView() = default;

    virtual ViewType Type() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// What the view manager sees of a view. Derive from `View<TContext>`.
class ViewBase : public Component, public IView, public IContextDependant<IViewContext> {
public:
    ViewType Type() const override { return _type; }
    /// Both only log an error when the view is in that state already.
    void Show() final;
    void Hide() final;

protected:
    static ServiceRef<IViewManager> Manager() { return Services::Get<IViewManager>(); }

    void OnCreate() override;
    /// Runs just after the node was activated.
    virtual void OnShow() = 0;
    /// Runs just after the node was deactivated.
    virtual void OnHide() = 0;
    void OnInteractableChangeRequest(bool value);

private:
    virtual std::shared_ptr<ViewContext> Context() const = 0;

    ViewType _type = ViewType::Default;
    Ref<CanvasGroup> _group;
    bool _isShown = false;
    KELMORA_COMPONENT(ViewBase, _type, Optional(_group))
};

/// A full screen of the game, given a `TContext` before it is shown.
template <class TContext>
class View : public ViewBase {
public:
    /// Throws for a context of another kind.
    void SetContext(std::shared_ptr<IViewContext> context) override {
        Ctx = std::dynamic_pointer_cast<TContext>(context);
        Require(Ctx);
        OnContextSet(Ctx);
    }

protected:
    virtual void OnContextSet(std::shared_ptr<TContext> context) = 0;

    CheckedPtr<TContext> Ctx;

private:
    std::shared_ptr<ViewContext> Context() const final { return Ctx; }
};

} // namespace kelmora
