/*
 * Declares the consolation panel and the context that feeds it. The context carries the data in
 * and the button's click back out, so whoever shows the panel listens on the context and not on
 * the panel.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

class Button;
class CanvasGroup;
class Image;
class Text;

struct ConsolationContext {
    ConsolationContext(IxCoExplorerGroupMember coExplorer, int completedRounds)
        : CoExplorer(std::move(coExplorer)), CompletedRounds(completedRounds) {}

    /// The player.
    IxCoExplorerGroupMember CoExplorer;
    int CompletedRounds;
    // Raised on each click while the panel is enabled.
    Signal<> ContinueButtonClicked;
};

/// Tells a player who lost or quit how far they came.
class Consolation final : public Component, public IContextDependant<ConsolationContext> {
public:
    void SetContext(std::shared_ptr<ConsolationContext> context) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::array<Ref<Node>, 3> PartsInOrder() const;
    void OnButtonClicked();

    Ref<CanvasGroup> _group;
    Ref<Image> _avatar;
    Ref<Text> _roundsText;
    Ref<Node> _message;
    Ref<Node> _infoBox;
    Ref<Button> _button;
    // Must be set before the button can be clicked, as the click handler uses it unchecked.
    std::shared_ptr<ConsolationContext> _context;
    // Built in OnCreate and kept alive, so that each enabling can restart it.
    Tween _animation;
    KELMORA_COMPONENT(Consolation, _group, _avatar, _roundsText, _message, _infoBox, _button)
};

} // namespace kelmora
