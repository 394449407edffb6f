#pragma once

#include "engine/tasks/task.hpp"
#include "ui/transitions/transition_popup_contexts.hpp"
#include "ui/transitions/transition_service.hpp"

namespace kelmora {

/// One kind of transition.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;

    virtual void Initialize() = 0;
    /// Throws for a context of another kind.
    virtual void TransitionIn(std::shared_ptr<ITransitionContext> context) = 0;
    virtual void TransitionOut() = 0;
};

/// Passes signals between a caller's context and that of the popup which covers the screen.
class PopupTransitionHandler : public ITransitionHandler, public Object {
public:
    void Initialize() override {}
    void TransitionOut() override;

protected:
    /// Keeps the caller's context, and gives it as the class that it must be.
    template <class TContext>
    const TContext& Accept(std::shared_ptr<ITransitionContext> context) {
        _context = std::move(context);
        return dynamic_cast<const TContext&>(*_context);
    }

    void Follow(std::shared_ptr<ITransitionPopupContext> popupContext);
    void OnTransitionInCompleted() const;
    void OnTransitionOutCompleted() const;

    std::shared_ptr<ITransitionPopupContext> _popupContext;

private:
    std::shared_ptr<ITransitionContext> _context;
};

class SolidColorFadeHandler final : public PopupTransitionHandler {
public:
    void TransitionIn(std::shared_ptr<ITransitionContext> context) override;
};

class CloudsFadeHandler final : public PopupTransitionHandler {
public:
    void Initialize() override;
    void TransitionIn(std::shared_ptr<ITransitionContext> context) override;

private:
    std::shared_ptr<CloudTransitionPopupContext> _clouds;
};

/// Without a theme for the doors it logs why, and lets the caller go through both steps uncovered.
class SlidingDoorsTransitionHandler final : public PopupTransitionHandler {
public:
    void TransitionIn(std::shared_ptr<ITransitionContext> context) override;
    void TransitionOut() override;

private:
    Task<> Cover(TileType tile);
    Task<> ShowDoors(TileType tile);

    bool _isUncovered = false;
};

} // namespace kelmora
