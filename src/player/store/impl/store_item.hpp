#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/store/store_product.hpp"

namespace kelmora {

class Text;

struct StoreItemContext {
    explicit StoreItemContext(const IxProductBundleItem& item);

    IxProductType Type;
    std::string AmountAsString;
};

/// The coins or the tickets of a bundle.
class StoreItem final : public Component, public IContextDependant<StoreItemContext> {
public:
    /// Throws for an unknown type.
    void SetContext(std::shared_ptr<StoreItemContext> context) override;

private:
    Ref<Node> _coins;
    Ref<Node> _tickets;
    Ref<Node> _infinityTickets;
    Ref<Text> _amountText;
    KELMORA_COMPONENT(StoreItem, _coins, _tickets, _infinityTickets, _amountText)
};

} // namespace kelmora
