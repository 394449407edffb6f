#pragma once

#include "ui/popups/popup.hpp"

namespace kelmora {

class OnboardingWelcomeMessagePopupContext final : public PopupContext<EmptyPopupResult> {
public:
    PopupType Type() const override { return PopupType::OnboardingWelcomeMessage; }
};

/// Greets a new player. All that it says is in its template.
class OnboardingWelcomeMessagePopup final : public Popup<OnboardingWelcomeMessagePopupContext> {
    void OnContextSet(std::shared_ptr<OnboardingWelcomeMessagePopupContext>) override {}
    void OnShow() override {}
    Task<> OnHide() override { co_return; }
    void OnCloseButtonClicked() override { Close(nullptr); }

    KELMORA_COMPONENT(OnboardingWelcomeMessagePopup)
};

} // namespace kelmora
