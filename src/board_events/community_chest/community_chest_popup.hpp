#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board/props/community_chest.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Drops the board's chest before the camera, and counts out its coins. Nothing opens it yet.
class CommunityChestPopup final : public Popup<CommunityChestPopupContext> {
    /// Just behind where the chest comes to rest.
    static constexpr float CameraPlaneDistance = 10;

    void OnContextSet(std::shared_ptr<CommunityChestPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    int Payout() const;
    void OpenChest();
    void ShowTotal();

    Ref<Canvas> _canvas;
    Ref<Text> _communityText;
    Ref<Text> _moneyText;
    Ref<Text> _continueText;
    Ref<Image> _fade;
    Ref<Node> _effect;

    /// Held from the show until it is sent away.
    Ref<CommunityChest> _chest;
    bool _canContinue = false;
    KELMORA_COMPONENT(CommunityChestPopup, _canvas, _communityText, _moneyText, _continueText, _fade, _effect)
};

} // namespace kelmora
