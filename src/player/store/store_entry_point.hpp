#pragma once

#include "engine/scene/component.hpp"
#include "player/store/store_service.hpp"

namespace kelmora {

class Button;

/// A value: each holder of an entry point copies it and fills in its own type.
struct StoreEntryPointContext {
    StoreEntryPointContext() = default;
    StoreEntryPointContext(bool isStoreFeatureEnabled, std::function<void(StoreEntryPointType)> onStoreButtonPressed)
        : IsStoreFeatureEnabled(isStoreFeatureEnabled), OnStoreButtonPressed(std::move(onStoreButtonPressed)) {}

    bool IsStoreFeatureEnabled = false;
    StoreEntryPointType EntryPointType = StoreEntryPointType::NotSet;
    std::function<void(StoreEntryPointType)> OnStoreButtonPressed;
};

/// A button that leads to the store, and hides itself while that is switched off. Its template is `store/entry_point`.
class StoreEntryPoint final : public Component {
public:
    void SetContext(StoreEntryPointContext context);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPressed();

    Ref<Button> _goToStoreButton;
    StoreEntryPointContext _context;
    KELMORA_COMPONENT(StoreEntryPoint, _goToStoreButton)
};

} // namespace kelmora
