/*
 * Declares a popup driven by its own tweens: the overrides reset and start it, and the three
 * private animation steps hand over to one another until the last closes it.
 */
#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// A friend's greeting with a gift of coins. It takes no input, and closes by itself after five and a half seconds.
class FriendEventPopup final : public Popup<FriendEventPopupContext> {
    void OnContextSet(std::shared_ptr<FriendEventPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    void AnimateEnter();
    void FoldSpeechBubble();
    void AnimateLeave();
    // Gathered anew at each call, once to restore the alpha and once to fade it.
    std::vector<Ref<Graphic>> DialogueGraphics() const { return _dialogueContent->GetAllInChildren<Graphic>(); }

    Ref<Image> _backgroundFade;
    Ref<RectTransform> _headerDialogue;
    Ref<RectTransform> _footerDialogue;
    Ref<RectTransform> _content;
    Ref<RectTransform> _speechBubble;
    Ref<RectTransform> _coinPanel;
    Ref<Text> _moneyText;
    Ref<Text> _friendEventUsernameText;
    Ref<Image> _friendEventAvatarImage;
    Ref<Node> _dialogueContent;
    // Also sets the bubble's fold, which lasts 0.1 seconds longer: 0.3 by default.
    float _dialogueFadeDuration = 0.2f;
    // Counted from the start of the leaving stage; raising it keeps the popup open longer by as
    // much.
    float _backgroundFadeDelay = 0.5f;
    KELMORA_COMPONENT(FriendEventPopup, _backgroundFade, _headerDialogue, _footerDialogue, _content, _speechBubble,
                      _coinPanel, _moneyText, _friendEventUsernameText, _friendEventAvatarImage, _dialogueContent,
                      _dialogueFadeDuration, _backgroundFadeDelay)
};

} // namespace kelmora
