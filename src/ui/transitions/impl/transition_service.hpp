/*
 * Runs one transition at a time, picks the handler by the request's type, and becomes idle when
 * the request's TransitionOutCompleted is raised.
 */
#pragma once

#include "ui/transitions/impl/transition_handlers.hpp"

namespace kelmora {

class TransitionService final : public ITransitionService, public Object {
public:
    void Initialize() override;
    void TransitionIn(std::shared_ptr<ITransitionContext> context) override;
    void TransitionOut() override;

private:
    void BecomeIdle() { _isFading = _isLeaving = false; }

    // Filled by Initialize; an earlier TransitionIn throws std::out_of_range.
    std::unordered_map<FadeType, std::shared_ptr<ITransitionHandler>> _handlers;
    bool _isFading = false;
    /// The running transition has been asked to end.
    bool _isLeaving = false;
    std::shared_ptr<ITransitionHandler> _current;
    std::shared_ptr<ITransitionContext> _context;
};

} // namespace kelmora
