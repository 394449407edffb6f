/*
 * Covers a transition with an airplane that flies in, loops until the context triggers the way
 * out, and flies off. Reaching the loop raises `TransitionInCompleted`, and so does a failed load,
 * so that the owner isn't left waiting. Hiding releases the model and raises
 * `TransitionOutCompleted`.
 */
#include "ui/transitions/impl/cloud_transition_popup.hpp"

#include "engine/graphics/render_target.hpp"
#include "frame/helpers/subscribe_once.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr float FIELD_OF_VIEW = 20;

ServiceRef<IRendering3DService> Rendering() {
    return Services::Get<IRendering3DService>();
}

} // namespace

void CloudTransitionPopup::OnContextSet(std::shared_ptr<CloudTransitionPopupContext> context) {
    SubscribeOnce(context->TriggerTransitionOut, this, &CloudTransitionPopup::FlyOut);
}

void CloudTransitionPopup::OnShow() {
    try {
        FlyIn();
    } catch (const std::exception& error) {
        Logger().Error("The airplane of the cloud transition can't be shown.", error);
        // Not at once: the owner may end the transition from its answer, and the popup is not active yet.
        WhileEnabled(CallAfter(0, [this] { Ctx->TransitionInCompleted.Raise(); }));
    }
}

Task<> CloudTransitionPopup::OnHide() {
    _aiplaneRawImage->SetTexture(nullptr);
    // Unloads only while the airplane is still there: after a failed load, or once another model
    // has taken its place, there is nothing of this popup's to unload.
    if (std::exchange(_airplane, nullptr)) {
        Rendering()->Unload();
    }
    Ctx->TransitionOutCompleted.Raise();
    co_return;
}

void CloudTransitionPopup::FlyIn() {
    _airplane = Rendering()
                    ->Load(RenderedType::AirplaneTransition, RenderCameraType::Perspective, RenderOutputType::Overlay)
                    .As<CloudTransitionRendered3DObject>();
    Rendering()->SetPerspectiveCamera(FIELD_OF_VIEW);
    _airplane->SwapBannerTo(Ctx->BannerType);
    _airplane->FireNextTrigger();
    _airplane->OnLoopStateReached.Add(this, &CloudTransitionPopup::OnLoopStateReached);
    _aiplaneRawImage->SetTexture(Rendering()->CurrentRenderTexture());
}

// The airplane is also gone when someone has loaded another model under the cover.
void CloudTransitionPopup::FlyOut() {
    // Without an airplane no exit state will ever complete, so the popup leaves at once.
    _airplane ? _airplane->FireNextTrigger() : Exit();
}

void CloudTransitionPopup::OnLoopStateReached() {
    _airplane->OnLoopStateReached.Remove(this, &CloudTransitionPopup::OnLoopStateReached);
    // Subscribed before the event below, as its handler may trigger the way out right away.
    _airplane->OnExitStateCompleted.Add(this, &CloudTransitionPopup::Exit);
    Ctx->TransitionInCompleted.Raise();
}

} // namespace kelmora
