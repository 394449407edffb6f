#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class Button;
class Text;

struct QuitConfirmationContext {
    explicit QuitConfirmationContext(int prizeAmount) : PrizeAmount(prizeAmount) {}

    int PrizeAmount;
    /// True to quit, false to stay.
    Signal<bool> ButtonClicked;
};

/// Asks whether the player really means to give up the share.
class QuitConfirmation final : public Component, public IContextDependant<QuitConfirmationContext> {
public:
    void SetContext(std::shared_ptr<QuitConfirmationContext> context) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCloseButtonClicked();
    void OnQuitButtonClicked();

    Ref<Text> _prizeText;
    Ref<Button> _stayButton;
    Ref<Button> _quitButton;
    std::shared_ptr<QuitConfirmationContext> _context;
    KELMORA_COMPONENT(QuitConfirmation, _prizeText, _stayButton, _quitButton)
};

} // namespace kelmora
