#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

class Button;
struct StoreEntryPointContext;
class TicketController;
class UpgradeButton;

/// The board's bottom bar: the tickets, the landmark button, and the way to the world map.
class HomeBottomBar final : public Component {
public:
    void Initialise();
    void CleanUp();
    void SetStoreEntryPointContext(const StoreEntryPointContext& context);

    const Ref<Button>& GetExploreButton() const { return _exploreButton; }
    /// Where won tickets fly to.
    const Ref<RectTransform>& GetTicketTarget() const { return _ticketTarget; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void WorldButtonClicked();

    Ref<Button> _worldButton;
    Ref<Button> _exploreButton;
    Ref<TicketController> _ticketController;
    Ref<RectTransform> _ticketTarget;
    Ref<UpgradeButton> _upgradeButton;
    KELMORA_COMPONENT(HomeBottomBar, _worldButton, _exploreButton, _ticketController, _ticketTarget, _upgradeButton)
};

} // namespace kelmora
