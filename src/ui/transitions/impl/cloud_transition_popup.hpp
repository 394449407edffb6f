#pragma once

#include "content/rendering3d/cloud_transition_rendered3d_object.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui/popups/popup.hpp"
#include "ui/transitions/transition_popup_contexts.hpp"

namespace kelmora {

/// Shows the 3D airplane in its clouds. Without the model it logs why, and goes through the same steps uncovered.
class CloudTransitionPopup final : public Popup<CloudTransitionPopupContext> {
private:
    void OnContextSet(std::shared_ptr<CloudTransitionPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    void FlyIn();
    void FlyOut();
    void OnLoopStateReached();
    void Exit() { Close(nullptr); }

    Ref<RawImage> _aiplaneRawImage;
    Ref<CloudTransitionRendered3DObject> _airplane;
    KELMORA_COMPONENT(CloudTransitionPopup, _aiplaneRawImage)
};

} // namespace kelmora
