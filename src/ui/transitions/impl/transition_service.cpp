#include "ui/transitions/impl/transition_service.hpp"

#include "frame/helpers/subscribe_once.hpp"

namespace kelmora {

void TransitionService::Initialize() {
    _handlers = {
        {FadeType::Default, std::make_shared<SolidColorFadeHandler>()},
        {FadeType::Clouds, std::make_shared<CloudsFadeHandler>()},
        {FadeType::SlidingDoors, std::make_shared<SlidingDoorsTransitionHandler>()},
    };
    for (const auto& [type, handler] : _handlers) {
        handler->Initialize();
    }
}

void TransitionService::TransitionIn(std::shared_ptr<ITransitionContext> context) {
    if (_isFading) {
        context->TransitionInCompleted.Raise();
        return;
    }
    _current = _handlers.at(context->Type());
    _context = context;
    _isFading = true;
    _current->TransitionIn(std::move(context));
}

// Asked again while the screen clears, there is nothing more to do.
void TransitionService::TransitionOut() {
    if (_isFading && !std::exchange(_isLeaving, true)) {
        // Behind the caller's own handlers, which therefore still find the service busy.
        SubscribeOnce(_context->TransitionOutCompleted, this, &TransitionService::BecomeIdle);
        _current->TransitionOut();
    }
}

} // namespace kelmora
