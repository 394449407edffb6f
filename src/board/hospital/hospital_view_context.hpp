#pragma once

#include "frame/views/view_context.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "ui/transitions/transition_popup_contexts.hpp"

namespace kelmora {

struct HospitalPopupResult {
    /// Empty after a win, the penalty after a loss.
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    int Attempts = 0;
    bool Success = false;
};

class HospitalViewContext final : public ViewContext {
public:
    explicit HospitalViewContext(std::shared_ptr<ITransitionPopupContext> transitionPopupContext)
        : _transitionPopupContext(std::move(transitionPopupContext)) {}

    ViewType Type() const override { return ViewType::Hospital; }
    bool SetSceneAsActive() const override { return true; }

    /// Lets the covering transition leave, when there is one.
    void HideTransitionPopup() {
        if (_transitionPopupContext) {
            _transitionPopupContext->TriggerTransitionOut.Raise();
        }
    }

    /// Called once, when the game has played out. May be empty.
    std::function<void(const HospitalPopupResult&)> ExitAction;

private:
    std::shared_ptr<ITransitionPopupContext> _transitionPopupContext;
};

} // namespace kelmora
