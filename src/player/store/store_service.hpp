#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

enum class StoreEntryPointType { NotSet, TopBarButton, OutOfTicketsToolTip, OutOfCoinsToolTip };
BOOST_DESCRIBE_ENUM(StoreEntryPointType, NotSet, TopBarButton, OutOfTicketsToolTip, OutOfCoinsToolTip)

/// Sells coins and tickets. The game ships with it switched off.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual bool IsStoreFeatureEnabled() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void ShowStorePopup(StoreEntryPointType entryPointType, std::function<void()> onShow,
                                std::function<void()> onHide) = 0;
    /// By a product's internal name.
    virtual void Purchase(const std::string& id) = 0;

    /// Once for each finished attempt: whether it succeeded, the product's id, and what it gives. A successful
    /// one has been paid by then.
    Signal<bool, std::string, std::shared_ptr<RewardBundle>> PurchaseComplete;
};

} // namespace kelmora
