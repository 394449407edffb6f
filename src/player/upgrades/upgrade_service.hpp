#pragma once

#include "engine/core/signal.hpp"
#include "world/areas/area.hpp"

namespace kelmora {

class Sprite;

/// Sells the landmarks of the current area, in their order.
class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;

    virtual int CompletedUpgradesInCurrentArea() const = 0;
    virtual int MaxUpgradeNumberForCurrentArea() const = 0;
    virtual bool HasUnlockedAllUpgradesInCurrentArea() const = 0;

    virtual void Initialize() = 0;
    /// Those not bought yet.
    virtual std::vector<std::shared_ptr<Upgrade>> GetAvailableUpgrades() const = 0;
    /// Refuses, with a warning, a landmark that is bought already or of another area.
    virtual void AcquireUpgradeWithId(const std::string& upgradeId) = 0;
    /// Raises `UpgradeAffordableChanged`.
    virtual void CheckUpgradeAffordable() = 0;
    /// The area's last when all are bought; null for an area without any.
    virtual std::shared_ptr<Upgrade> GetNextUpgrade() const = 0;
    /// Null for a landmark without a card picture.
    virtual std::shared_ptr<Sprite> GetUpgradeCardSpriteResource(const std::string& upgradeId) = 0;

    /// With the number of landmarks that the player can afford.
    Signal<int> UpgradeAffordableChanged;
};

} // namespace kelmora
