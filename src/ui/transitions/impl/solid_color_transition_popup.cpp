/*
 * Tints an image from transparent to the context's color and back, raising the matching completion
 * signal after each fade.
 */
#include "ui/transitions/impl/solid_color_transition_popup.hpp"

#include "frame/helpers/subscribe_once.hpp"

namespace kelmora {

void SolidColorTransitionPopup::OnContextSet(std::shared_ptr<SolidColorTransitionPopupContext> context) {
    // The same color at zero alpha, so that a fade changes only the alpha: opaque red goes from
    // (1, 0, 0, 0) to (1, 0, 0, 1).
    _transparent = context->Color.WithAlpha(0);
    SubscribeOnce(context->TriggerTransitionOut, this, &SolidColorTransitionPopup::Exit);
}

Task<> SolidColorTransitionPopup::OnHide() {
    const std::shared_ptr<SolidColorTransitionPopupContext> context = Ctx;
    co_await Fade(Ctx->Color, _transparent);
    context->TransitionOutCompleted.Raise();
}

Task<> SolidColorTransitionPopup::Enter(std::shared_ptr<SolidColorTransitionPopupContext> context) {
    co_await Fade(_transparent, context->Color);
    context->TransitionInCompleted.Raise();
}

Tween SolidColorTransitionPopup::Fade(Color from, Color to) const {
    const Tween fade = Tween::Tint(_fadeImage, to, Ctx->Duration).From(from);
    return Ctx->Ease ? fade.Eased(*Ctx->Ease) : fade;
}

} // namespace kelmora
