#pragma once

#include "engine/core/checked_ptr.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/store/store_product.hpp"

namespace kelmora {

class LoadingSpinnerButton;

struct StoreBundleContext {
    explicit StoreBundleContext(const StoreProduct& product)
        : BundleId(product.InternalName),
          LocalizedPrice(product.LocalizedPrice),
          Rewards(product.BundleItems),
          BestValue(product.BestValue) {}

    std::string BundleId;
    std::string LocalizedPrice;
    std::vector<IxProductBundleItem> Rewards;
    bool BestValue;
    /// With the bundle's id. Its button is spinning by then, until the listener stops it.
    Signal<std::string> Clicked;
};

/// One product of the store, with its buy button.
class StoreBundle final : public Component, public IContextDependant<StoreBundleContext> {
public:
    void SetContext(std::shared_ptr<StoreBundleContext> context) override;
    /// Acts as a press when the id is its own.
    void TryAgainClicked(const std::string& id);

    const std::string& Id() const { return _context->BundleId; }
    const Ref<LoadingSpinnerButton>& BuyButton() const { return _buyButton; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPressed();

    Ref<Node> _container;
    std::shared_ptr<Template> _storeItemTemplate;
    Ref<LoadingSpinnerButton> _buyButton;
    std::vector<Ref<Node>> _bestValueObjects;
    CheckedPtr<StoreBundleContext> _context;
    KELMORA_COMPONENT(StoreBundle, _container, _storeItemTemplate, _buyButton, _bestValueObjects)
};

} // namespace kelmora
